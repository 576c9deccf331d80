#pragma once

#include <QString>

namespace tarnwell {

// The LIKE pattern of the register and plan-component lookups: the text lower-cased for all of
// Unicode, between two "%". Compared against unicode_lower of a column; "%" and "_" that the
// user types stay wildcards.
inline QString lookupSearchPattern(const QString& text) {
    const QString percent = QStringLiteral("%");
    return percent + text.toLower() + percent;
}

}  // namespace tarnwell
