#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <memory>
#include <optional>

#include "quillmere/src/core/image_view.h"
#include "quillmere/src/models/file_item.h"
#include "quillmere/src/models/photo_item_metadata.h"

namespace quillmere {

class IExifService;
class IFilePathManager;
class MediaPathGuard;

// A photo answer. An annotated photo is a copy drawn on, which remembers the photo it came from.
// Every file operation first checks the photo's paths against the job's media folder.
class PhotoItem final : public FileItem {
public:
    static constexpr int kListThumbnailSize = 48;
    static constexpr qsizetype kLongestAnnotatedName = 50;

    PhotoItem(QString path, DateTime createdDate, std::optional<bool> isAnnotated = std::nullopt,
              std::optional<QString> orignalPhotoItemPath = std::nullopt);

    // path must be a text and createdDate a date-time; the others may be absent.
    static PhotoItem fromJson(const ValueMap& map);
    // A new photo in the job's photo folder, named by the time.
    [[nodiscard]] static QCoro::Task<PhotoItem> fromCameraImage(
        DateTime createdDate, std::shared_ptr<IFilePathManager> filePathManager, QString jobId);
    // The annotated copy, beside the photo: its name (cut to 50 characters and a UUID when
    // longer) with "_annotated_" and the time before ".jpg". Nothing is written.
    static PhotoItem fromAnotation(const PhotoItem& photo, const DateTime& now = DateTime::now());

    const std::optional<bool>& isAnnotated() const { return isAnnotated_; }
    const std::optional<QString>& orignalPhotoItemPath() const { return orignalPhotoItemPath_; }

    // The photo's path with the first ".jpg" of its name made "_thumbnail.jpg"; the file holds
    // PNG data.
    QString thumbnailPath() const;

    // The thumbnail when it exists; otherwise the photo itself, while a worker cuts the
    // thumbnail. Covers a square of the size.
    ImageView createThumbnailWidget(int size, const MediaPathGuard& guard) const;
    ImageView thumbnailWidget(const MediaPathGuard& guard) const;
    ImageView getImageWidget(ImageFit fit, const MediaPathGuard& guard) const;

    // Writes the drawn image to the photo's path and starts its thumbnail.
    void saveAnnotatedImage(const QByteArray& bytes, const MediaPathGuard& guard) const;
    // Deletes the thumbnail, then the photo, each when it exists.
    bool deletePhotoAndThumbnail(const MediaPathGuard& guard) const;
    // The photo's EXIF attributes through the service; its failure is passed on. The paths are
    // checked before the task begins: an unsafe path throws at the call.
    [[nodiscard]] QCoro::Task<PhotoItemMetadata> getMetadata(
        const MediaPathGuard& guard, std::shared_ptr<IExifService> exif) const;
    // Writes the attributes into the photo through the service and gives true; its failure is
    // passed on.
    [[nodiscard]] QCoro::Task<bool> updateExifData(const ValueMap& attributes,
                                                   const MediaPathGuard& guard,
                                                   std::shared_ptr<IExifService> exif) const;

    // path, createdDate, isAnnotated, orignalPhotoItemPath (null when unset).
    ValueMap toJson() const override;

private:
    void checkPaths(const MediaPathGuard& guard) const;

    std::optional<bool> isAnnotated_;
    std::optional<QString> orignalPhotoItemPath_;
};

}  // namespace quillmere
