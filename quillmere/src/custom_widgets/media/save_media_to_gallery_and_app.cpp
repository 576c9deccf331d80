/*
 * Saves a finished capture to two places, the app's own target path and the device gallery, as
 * coroutines whose file copying goes through copyFileWholeOffThread. The two paths differ in order
 * and in strictness. A photo goes to the gallery first and any failure ends the save, while a
 * video reaches its target first and the gallery step may fail with no more than a warning.
 */
#include "quillmere/src/custom_widgets/media/save_media_to_gallery_and_app.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <stdexcept>

#include "quillmere/src/core/i_device_folders.h"
#include "quillmere/src/core/i_exif_service.h"
#include "quillmere/src/core/i_gallery.h"
#include "quillmere/src/custom_widgets/media/photo_exif_attributes.h"
#include "quillmere/src/custom_widgets/media/whole_file_copy.h"

namespace quillmere {

namespace {

[[noreturn]] void failMediaSave(const char* text) {
    throw std::runtime_error(text);
}

[[nodiscard]] QCoro::Task<void> copyVideoIntoGallery(QString source, QDateTime now,
                                                     MediaSavingServices services) {
    // A video without these services is still saved at its target, so this returns where the photo
    // path throws.
    if (!services.gallery || !services.folders) {
        qWarning() << "The video is not copied into the gallery: no gallery on this device";
        co_return;
    }
    const QString copy = QDir(services.folders->temporaryFolder())
                             .filePath(galleryCopyName(now) + QStringLiteral(".mp4"));
    try {
        co_await copyFileWholeOffThread(source, copy);
        const bool allowed = co_await services.gallery->requestAccess(kCaptureAlbum);
        if (allowed) {
            co_await services.gallery->saveVideo(copy, kCaptureAlbum);
        } else {
            qWarning() << "The gallery refused the video";
        }
    } catch (const std::exception& error) {
        qWarning() << "The video is not copied into the gallery:" << error.what();
    }
    // Reached after success, refusal and a caught exception alike, so the temporary copy does not
    // pile up.
    QFile::remove(copy);
}

}  // namespace

// The zero-padded fields run from year to second, so names sort in the order of time.
QString galleryCopyName(const QDateTime& now) {
    return QStringLiteral("KOV_") + now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

QCoro::Task<void> saveImageToDeviceGalleryAndApp(SaveMediaArguments arguments,
                                                 MediaSavingServices services) {
    if (!services.exif || !services.gallery) {
        failMediaSave("The photo cannot be saved: this device has no EXIF or gallery service");
    }
    // The attributes go into the source file before either copy is made, so both the gallery's
    // photo and the target carry them.
    co_await services.exif->writeAttributes(arguments.sourcePath, photoExifAttributes(arguments));
    const QDateTime now = QDateTime::currentDateTime();
    const bool allowed = co_await services.gallery->requestAccess(kCaptureAlbum);
    if (!allowed) {
        failMediaSave("The gallery refused access to the album");
    }
    co_await services.gallery->saveImage(arguments.sourcePath, galleryCopyName(now), kCaptureAlbum);
    co_await copyFileWholeOffThread(arguments.sourcePath, arguments.targetPath);
}

QCoro::Task<void> saveVideoToDeviceGalleryAndApp(SaveMediaArguments arguments,
                                                 MediaSavingServices services) {
    // Taken before the long copy, so that the gallery name tells when the save began and not when
    // the copy ended.
    const QDateTime now = QDateTime::currentDateTime();
    co_await copyFileWholeOffThread(arguments.sourcePath, arguments.targetPath);
    co_await copyVideoIntoGallery(arguments.sourcePath, now, services);
}

}  // namespace quillmere
