/*
 * Compares the part of a name before the first dot, in upper case and without trailing blanks,
 * with the device names Windows reserves.
 */
#include "windows_file_name.h"

namespace tarnwell {

namespace {

bool isDeviceDigit(QChar c) {
    // isDigit() does not cover superscript digits, so they are listed.
    return c.isDigit() || c == u'\u00b9' || c == u'\u00b2' || c == u'\u00b3';
}

}  // namespace

bool isWindowsDeviceName(const QString& name) {
    QString stem = name.section(QLatin1Char('.'), 0, 0).toUpper();
    while (!stem.isEmpty() && stem.back() == u' ') {
        stem.chop(1);
    }
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (stem == QLatin1String(device)) {
            return true;
        }
    }
    // "com1.log" matches through "COM1"; "COM10" has five characters and does not.
    return stem.size() == 4 && (stem.startsWith(u"COM") || stem.startsWith(u"LPT"))
           && isDeviceDigit(stem[3]);
}

}  // namespace tarnwell
