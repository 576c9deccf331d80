/*
 * Turns a capture's position, heading and orientation into a flat map of attributes. Signs are
 * split off into reference entries, so the numbers themselves are stored as magnitudes. Without a
 * position the heading is dropped too.
 */
#include "quillmere/src/custom_widgets/media/photo_exif_attributes.h"

#include <QDebug>
#include <cmath>

#include "quillmere/src/core/value.h"

namespace quillmere {

ValueMap photoExifAttributes(const SaveMediaArguments& arguments) {
    ValueMap attributes;
    const qint64 orientation = arguments.orientation;
    if (!arguments.position) {
        qDebug() << "Location data is null";
        attributes.insert(QStringLiteral("Orientation"), Value(orientation));
        return attributes;
    }
    double direction = arguments.direction.value_or(0.0);
    // Adds a single turn: -90 becomes 270, while 0 and above stay as they are.
    if (direction < 0) {
        direction += 360;
    }
    const Position& position = *arguments.position;
    // A latitude of -33.9 is stored as S and 33.9; exactly zero counts as N, and as E for the
    // longitude.
    attributes.insert(QStringLiteral("gpsLatitudeRef"),
                      Value(position.latitude >= 0 ? QStringLiteral("N") : QStringLiteral("S")));
    attributes.insert(QStringLiteral("gpsLatitude"), Value(std::abs(position.latitude)));
    attributes.insert(QStringLiteral("gpsLongitudeRef"),
                      Value(position.longitude >= 0 ? QStringLiteral("E") : QStringLiteral("W")));
    attributes.insert(QStringLiteral("gpsLongitude"), Value(std::abs(position.longitude)));
    attributes.insert(QStringLiteral("gpsAltitude"), Value(std::abs(position.altitude)));
    // 0 stands for zero altitude and above, 1 for below; the magnitude is stored on its own.
    attributes.insert(QStringLiteral("gpsAltitudeRef"),
                      Value(qint64{position.altitude >= 0 ? 0 : 1}));
    attributes.insert(QStringLiteral("gpsImgDirection"), Value(direction));
    attributes.insert(QStringLiteral("Orientation"), Value(orientation));
    return attributes;
}

}  // namespace quillmere
