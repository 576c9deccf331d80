/*
 * Spells a segment of a key prefix; objectFormat supplies the closing dot only where the text
 * lacks one, so formatting a finished segment again leaves it unchanged.
 */
#include "quillmere/src/registry/repeater_internals.h"

namespace quillmere {

QString RepeaterInternals::namingFormat(const QString& id, qint64 index) {
    return objectFormat(id + QLatin1Char('[') + QString::number(index) + QLatin1Char(']'));
}

QString RepeaterInternals::objectFormat(const QString& text, const QString& property) {
    if (!property.isEmpty()) {
        return objectFormat(text + property);
    }
    if (text.isEmpty() || text.endsWith(QLatin1Char('.'))) {
        return text;
    }
    return text + QLatin1Char('.');
}

}  // namespace quillmere
