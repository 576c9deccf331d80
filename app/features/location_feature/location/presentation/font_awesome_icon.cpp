/*
 * Implements the order, marker, text form and hash of a catalogue icon. Making a marker pairs the
 * glyph with its font face from the shared icon faces.
 */
#include "features/location_feature/location/presentation/font_awesome_icon.h"

#include <QHash>

#include "features/location_feature/location/presentation/icon_font_faces.h"
#include "features/location_feature/location/presentation/marker_view.h"

namespace tarnwell {

int FontAwesomeIcon::compareTitles(const QString& mine, const QString& theirs) {
    // Binary comparison of the UTF-16 units; the shorter text first when one is a prefix.
    const int order = QString::compare(mine, theirs, Qt::CaseSensitive);
    // QString::compare promises only the sign of its result, so it is reduced here to exactly -1,
    // 0 or 1.
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::shared_ptr<const MarkerView> FontAwesomeIcon::getIconWidget(const QColor& color,
                                                                 double size) const {
    // A placeholder has no face to draw with, so the marker gets an empty QRawFont and the shared
    // faces are not consulted.
    const QRawFont face = iconData_.isPlaceholder()
                              ? QRawFont()
                              : IconFontFaces::shared().faceOfFamily(iconData_.fontFamily());
    return std::make_shared<const MarkerView>(iconData_, face, color, size);
}

QString FontAwesomeIcon::toString() const {
    return QStringLiteral("IconDefinition{iconData: ") + iconData_.toString()
           + QStringLiteral(", title: ") + title_ + QStringLiteral("}");
}

std::size_t qHash(const FontAwesomeIcon& icon, std::size_t seed) {
    // Uses the same two fields as operator==, so equal icons hash alike, as QHash and QSet
    // require.
    return qHash(icon.iconData(), seed) ^ qHash(icon.title(), seed);
}

}  // namespace tarnwell
