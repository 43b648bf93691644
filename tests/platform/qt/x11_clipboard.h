#pragma once

#include <QString>

// The X clipboard as another program sees it: read by xclip in a process of
// its own while this one serves the selection. A text in angle brackets says
// why nothing could be read.
QString ClipboardOfX();
