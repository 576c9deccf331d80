#pragma once

#include "quillmere/src/core/i_exif_service.h"

namespace tarnwell {

// EXIF attributes through the EXIF plug-in ("tarnwell/metadata_exif").
class ExifService final : public quillmere::IExifService {
public:
    [[nodiscard]] QCoro::Task<quillmere::ValueMap> readAttributes(QString path) override;
    [[nodiscard]] QCoro::Task<void> writeAttributes(QString path,
                                                    quillmere::ValueMap attributes) override;
};

}  // namespace tarnwell
