#pragma once

// Lets assistive technology read a NumberField through an interface of our
// own. Qt 6.4's line edit reports its text attributes as empty ranges, and
// Orca, which splits a line along those ranges, then speaks a number one
// character short ("7." for 7.2) or not at all.
void InstallNumberAccessible();
