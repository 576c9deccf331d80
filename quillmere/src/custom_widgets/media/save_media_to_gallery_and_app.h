#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include "quillmere/src/custom_widgets/media/media_saving_services.h"
#include "quillmere/src/custom_widgets/media/save_media_arguments.h"

namespace quillmere {

// The device gallery's album of captures.
inline const QString kCaptureAlbum = QStringLiteral("Orvale");

// "KOV_" and the time to the second: the name of a capture's gallery copy.
QString galleryCopyName(const QDateTime& now);

// Writes the photo's EXIF attributes into the camera's file, copies it into the gallery album,
// then to the answer's path. Every failure is passed on; the answer's file is made last and
// only whole, so a failure leaves none.
[[nodiscard]] QCoro::Task<void> saveImageToDeviceGalleryAndApp(SaveMediaArguments arguments,
                                                               MediaSavingServices services);
// Copies the video to the answer's path (its failure is passed on), then through a temporary
// copy into the gallery album; the gallery's failures are only logged.
[[nodiscard]] QCoro::Task<void> saveVideoToDeviceGalleryAndApp(SaveMediaArguments arguments,
                                                               MediaSavingServices services);

}  // namespace quillmere
