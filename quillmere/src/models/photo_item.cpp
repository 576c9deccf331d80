/*
 * Creates photo items for camera shots and annotations, shows them, stores and deletes their
 * files, and reads or writes their EXIF data. A photo's thumbnail has no field of its own: its
 * path is derived from the photo's path each time. Methods that touch files check the paths with
 * the guard before anything else. Annotating takes two steps: fromAnotation only names the new
 * item, and saveAnnotatedImage called on that item writes the bytes.
 */
#include "quillmere/src/models/photo_item.h"

#include <QFile>
#include <QUuid>
#include <stdexcept>

#include "quillmere/i_file_path_manager.h"
#include "quillmere/src/core/i_exif_service.h"
#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/core/member_reader.h"
#include "quillmere/src/core/photo_thumbnailer.h"
#include "quillmere/src/core/write_file_bytes.h"

namespace quillmere {

namespace {

// Local time, zero-padded to a fixed width: 5 March 2024, 07:09:08 gives 20240305_070908.
QString annotationStamp(const DateTime& now) {
    const DateTime local = now.toLocal();
    const auto digits = [](int value, int width) {
        return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
    };
    return digits(local.year(), 4) + digits(local.month(), 2) + digits(local.day(), 2)
           + QLatin1Char('_') + digits(local.hour(), 2) + digits(local.minute(), 2)
           + digits(local.second(), 2);
}

// Free functions with their values: the photo may be gone when the service answers.
[[nodiscard]] QCoro::Task<PhotoItemMetadata> readPhotoMetadata(QString path,
                                                               std::shared_ptr<IExifService> exif) {
    // The coroutine owns its path and its share of the service, so both last through the wait.
    ValueMap attributes = co_await exif->readAttributes(std::move(path));
    co_return PhotoItemMetadata(std::move(attributes));
}

[[nodiscard]] QCoro::Task<bool> writePhotoExif(QString path, ValueMap attributes,
                                               std::shared_ptr<IExifService> exif) {
    co_await exif->writeAttributes(std::move(path), std::move(attributes));
    co_return true;
}

}  // namespace

PhotoItem::PhotoItem(QString path, DateTime createdDate, std::optional<bool> isAnnotated,
                     std::optional<QString> orignalPhotoItemPath)
    : FileItem(std::move(path), createdDate),
      isAnnotated_(isAnnotated),
      orignalPhotoItemPath_(std::move(orignalPhotoItemPath)) {
}

PhotoItem PhotoItem::fromJson(const ValueMap& map) {
    return PhotoItem(MemberReader::text(map, QStringLiteral("path")),
                     MemberReader::dateTime(map, QStringLiteral("createdDate")),
                     MemberReader::optionalBool(map, QStringLiteral("isAnnotated")),
                     MemberReader::optionalText(map, QStringLiteral("orignalPhotoItemPath")));
}

// The parameters are taken by value because the coroutine may be suspended after the caller's own
// arguments are gone.
QCoro::Task<PhotoItem> PhotoItem::fromCameraImage(DateTime createdDate,
                                                  std::shared_ptr<IFilePathManager> filePathManager,
                                                  QString jobId) {
    QString fileName = generateFileName(QStringLiteral("jpg"));
    QString path = co_await filePathManager->getPhotoPath(std::move(jobId), std::move(fileName));
    PhotoItem photo(std::move(path), createdDate);
    co_return photo;
}

PhotoItem PhotoItem::fromAnotation(const PhotoItem& photo, const DateTime& now) {
    QString name = fileNameOf(photo.path());
    // Cutting the name can remove its extension, so .jpg is put back; the replacement below needs
    // it to find its place. The UUID keeps two long names with the same beginning apart.
    if (name.size() > kLongestAnnotatedName) {
        name = name.left(kLongestAnnotatedName) + QUuid::createUuid().toString(QUuid::WithoutBraces)
               + QStringLiteral(".jpg");
    }
    // For photo.jpg this gives photo_annotated_20240305_070908.jpg, in the same folder as the
    // source photo.
    const QString annotatedName = replaceInFileName(
        name, QStringLiteral(".jpg"),
        QStringLiteral("_annotated_") + annotationStamp(now) + QStringLiteral(".jpg"));
    return PhotoItem(folderOf(photo.path()) + annotatedName, now, true, photo.path());
}

QString PhotoItem::thumbnailPath() const {
    // The photo photo.jpg has its thumbnail beside it as photo_thumbnail.jpg. Showing and deleting
    // both rely on this name.
    return replaceInFileName(path(), QStringLiteral(".jpg"), QStringLiteral("_thumbnail.jpg"));
}

ImageView PhotoItem::createThumbnailWidget(int size, const MediaPathGuard& guard) const {
    checkPaths(guard);
    const QString thumbnail = thumbnailPath();
    if (QFile::exists(thumbnail)) {
        return ImageView::file(thumbnail, size);
    }
    // Until the thumbnail file exists, the full photo is shown at the requested size; a later call
    // finds the file and uses it.
    PhotoThumbnailer::start(path(), thumbnail);
    return ImageView::file(path(), size);
}

ImageView PhotoItem::thumbnailWidget(const MediaPathGuard& guard) const {
    return createThumbnailWidget(kListThumbnailSize, guard);
}

ImageView PhotoItem::getImageWidget(ImageFit fit, const MediaPathGuard& guard) const {
    guard.check(path());
    return ImageView::file(path(), std::nullopt, fit);
}

void PhotoItem::saveAnnotatedImage(const QByteArray& bytes, const MediaPathGuard& guard) const {
    checkPaths(guard);
    // A failed write throws before any thumbnail work begins.
    if (!writeFileBytes(path(), bytes)) {
        throw std::runtime_error("Cannot write the annotated photo to " + path().toStdString());
    }
    // Called for its side effect of starting a thumbnail when none exists; the returned view is
    // dropped.
    createThumbnailWidget(kListThumbnailSize, guard);
}

bool PhotoItem::deletePhotoAndThumbnail(const MediaPathGuard& guard) const {
    // Both paths are checked before the first removal, so a refusal by exception leaves both files
    // in place.
    checkPaths(guard);
    for (const QString& file : {thumbnailPath(), path()}) {
        if (QFile::exists(file)) {
            QFile::remove(file);
        }
    }
    return true;
}

QCoro::Task<PhotoItemMetadata> PhotoItem::getMetadata(const MediaPathGuard& guard,
                                                      std::shared_ptr<IExifService> exif) const {
    // This method is not a coroutine itself, so the check runs during the call and not when the
    // task is awaited. The task gets its own copy of the path and does not depend on this item.
    guard.check(path());
    return readPhotoMetadata(path(), std::move(exif));
}

QCoro::Task<bool> PhotoItem::updateExifData(const ValueMap& attributes, const MediaPathGuard& guard,
                                            std::shared_ptr<IExifService> exif) const {
    guard.check(path());
    // The attributes are copied into the task's by-value parameter, so the caller's map need not
    // outlive the call.
    return writePhotoExif(path(), attributes, std::move(exif));
}

ValueMap PhotoItem::toJson() const {
    ValueMap json = FileItem::toJson();
    // Both members are inserted even when unset, so the object has the same keys for each photo.
    json.insert(QStringLiteral("isAnnotated"), optionalValue(isAnnotated_));
    json.insert(QStringLiteral("orignalPhotoItemPath"), optionalValue(orignalPhotoItemPath_));
    return json;
}

void PhotoItem::checkPaths(const MediaPathGuard& guard) const {
    guard.check(path());
    // The thumbnail is checked too because the callers may create or delete it along with the
    // photo.
    guard.check(thumbnailPath());
}

}  // namespace quillmere
