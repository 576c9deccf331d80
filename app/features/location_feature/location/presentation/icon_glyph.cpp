/*
 * Writes a glyph as text and hashes it over the same fields that its equality compares.
 */
#include "features/location_feature/location/presentation/icon_glyph.h"

#include <QHash>

namespace tarnwell {

QString IconGlyph::toString() const {
    // The code point is padded to at least four hex digits, so 0x41 reads U+0041.
    return QStringLiteral("IconGlyph(U+%1, %2%3)")
        .arg(QString::number(codePoint_, 16).toUpper().rightJustified(4, QLatin1Char('0')),
             fontFamily_, placeholder_ ? QStringLiteral(", placeholder") : QString());
}

std::size_t qHash(const IconGlyph& glyph, std::size_t seed) {
    return qHashMulti(seed, glyph.fontFamily(), static_cast<quint32>(glyph.codePoint()),
                      glyph.isPlaceholder());
}

}  // namespace tarnwell
