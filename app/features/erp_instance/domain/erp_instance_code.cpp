#include "erp_instance_code.h"

#include <stdexcept>

namespace tarnwell {

namespace {

bool isLetterOrDigit(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Windows opens a device instead of a folder for these names, also before an extension.
bool isWindowsDeviceName(const QString& code) {
    const QString stem = code.section(QLatin1Char('.'), 0, 0).toUpper();
    for (const char* device : {"CON", "PRN", "AUX", "NUL"}) {
        if (stem == QLatin1String(device)) {
            return true;
        }
    }
    return stem.size() == 4 && (stem.startsWith(u"COM") || stem.startsWith(u"LPT"))
           && stem[3].isDigit();
}

}  // namespace

bool ErpInstanceCode::isSafe(const QString& code) {
    if (code.isEmpty() || code.size() > kMaxLength || !isLetterOrDigit(code.front())) {
        return false;
    }
    // Windows drops a trailing dot, so "a." would name the folder of "a".
    if (code.back() == u'.' || isWindowsDeviceName(code)) {
        return false;
    }
    for (const QChar c : code) {
        if (!isLetterOrDigit(c) && c != u'-' && c != u'_' && c != u'.') {
            return false;
        }
    }
    return true;
}

const QString& ErpInstanceCode::requireSafe(const QString& code) {
    if (!isSafe(code)) {
        throw std::invalid_argument("The ERP instance code \"" + code.toStdString()
                                    + "\" cannot name a folder");
    }
    return code;
}

}  // namespace tarnwell
