#pragma once

#include <QString>

namespace tarnwell {

// Windows opens a device instead of a file or folder for these names (CON, PRN, AUX, NUL,
// COM0-9, LPT0-9, also with superscript digits), whatever follows the first "." and whatever
// blanks stand before it.
bool isWindowsDeviceName(const QString& name);

}  // namespace tarnwell
