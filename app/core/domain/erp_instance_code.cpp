/*
 * Decides whether an ERP instance code may name a folder. isSafe rejects by length, first and last
 * character and device name before it checks each character; requireSafe turns a rejection into an
 * exception.
 */
#include "erp_instance_code.h"

#include <stdexcept>

#include "core/utils/windows_file_name.h"

namespace tarnwell {

namespace {

// ASCII only, unlike QChar::isLetterOrDigit, which also accepts letters such as 'é'.
bool isLetterOrDigit(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

}  // namespace

bool ErpInstanceCode::isSafe(const QString& code) {
    // The empty test comes first because front() and back() need a character.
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

// Returns the reference it was given, so the result must not outlive the caller's string.
const QString& ErpInstanceCode::requireSafe(const QString& code) {
    if (!isSafe(code)) {
        throw std::invalid_argument("The ERP instance code \"" + code.toStdString()
                                    + "\" cannot name a folder");
    }
    return code;
}

}  // namespace tarnwell
