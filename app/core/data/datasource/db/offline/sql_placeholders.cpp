/*
 * Builds the question marks of an IN list: 3 gives "?, ?, ?", 0 an empty string.
 */
#include "sql_placeholders.h"

#include <QStringList>

namespace tarnwell {

QString sqlPlaceholders(std::size_t count) {
    QStringList marks;
    for (std::size_t i = 0; i < count; ++i) {
        marks << QStringLiteral("?");
    }
    return marks.join(QStringLiteral(", "));
}

}  // namespace tarnwell
