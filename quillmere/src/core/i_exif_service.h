#pragma once

#include <QCoroTask>
#include <QString>

#include "quillmere/src/core/value.h"

namespace quillmere {

// The EXIF attributes of image files; the application gives the engine one over its EXIF
// plug-in. Names are tag names ("ImageDescription", "Orientation") and the position's own
// ("gpsLatitudeRef", "gpsLatitude", "gpsLongitudeRef", "gpsLongitude", "gpsAltitude",
// "gpsAltitudeRef", "gpsImgDirection"), with degrees and metres as decimal numbers. Failures come
// as DeviceServiceError: "file_not_found", "unsupported", "bad_arguments", "exif_failed"; a
// failed write leaves the file as it was.
class IExifService {
public:
    virtual ~IExifService() = default;

    // Every attribute of the file; an empty map for a file without EXIF data.
    [[nodiscard]] virtual QCoro::Task<ValueMap> readAttributes(QString path) = 0;
    // Sets each attribute in the file, the others kept.
    [[nodiscard]] virtual QCoro::Task<void> writeAttributes(QString path, ValueMap attributes) = 0;
};

}  // namespace quillmere
