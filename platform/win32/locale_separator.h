#pragma once

// The decimal separator results are written with, from the user's Windows
// locale settings (Region: decimal symbol): "," or ".".
char LocaleDecimalSeparator();
