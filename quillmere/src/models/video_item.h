#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "quillmere/src/core/image_view.h"
#include "quillmere/src/models/file_item.h"

namespace quillmere {

class IFilePathManager;
class MediaPathGuard;
class IVideoFrameGrabber;
class IVideoThumbnailService;

// A video answer. Every file operation first checks the video's paths against the job's media
// folder.
class VideoItem final : public FileItem {
public:
    static constexpr int kThumbnailSide = 128;
    static constexpr int kThumbnailQuality = 100;

    VideoItem(QString path, DateTime createdDate, std::optional<bool> isAnnotated = std::nullopt,
              std::optional<QString> orignalVideoItemPath = std::nullopt);

    // path must be a text and createdDate a date-time; the others may be absent.
    static VideoItem fromJson(const ValueMap& map);
    // A new video in the job's video folder, named by the time.
    [[nodiscard]] static QCoro::Task<VideoItem> fromCameraVideo(
        DateTime createdDate, std::shared_ptr<IFilePathManager> filePathManager, QString jobId);

    const std::optional<bool>& isAnnotated() const { return isAnnotated_; }
    const std::optional<QString>& orignalVideoItemPath() const { return orignalVideoItemPath_; }

    // The video's path with the first ".mp4" of its name made "_thumbnail.jpeg".
    QString thumbnailPath() const;

    // The thumbnail, made first when missing: by the thumbnail service, else from a frame the
    // media player shows. A placeholder asset when the video is missing or no thumbnail could be
    // made; failures go to the debug log, never to the caller. Paths outside the media folder
    // throw UnsafeMediaPathException at the call.
    [[nodiscard]] QCoro::Task<ImageView> createThumbnailWidget(
        int size, const MediaPathGuard& guard,
        std::shared_ptr<IVideoThumbnailService> thumbnailService,
        std::shared_ptr<IVideoFrameGrabber> frameGrabber) const;
    // A picked image becomes the thumbnail when there is none yet.
    void setThumbnailPath(const std::optional<QString>& pickedFilePath,
                          const MediaPathGuard& guard) const;
    // Deletes the thumbnail, then the video, each when it exists.
    bool deleteVideoAndThumbnail(const MediaPathGuard& guard) const;

    // path, createdDate, isAnnotated, orignalVideoItemPath (null when unset).
    ValueMap toJson() const override;

private:
    [[nodiscard]] static QCoro::Task<ImageView> makeThumbnail(
        QString videoPath, QString thumbnailPath, int size,
        std::shared_ptr<IVideoThumbnailService> thumbnailService,
        std::shared_ptr<IVideoFrameGrabber> frameGrabber);
    [[nodiscard]] static QCoro::Task<void> writeThumbnail(
        QString videoPath, QString thumbnailPath, std::shared_ptr<IVideoThumbnailService> service,
        std::shared_ptr<IVideoFrameGrabber> frameGrabber);
    [[nodiscard]] static QCoro::Task<bool> askThumbnailService(
        QString videoPath, QString thumbnailPath, std::shared_ptr<IVideoThumbnailService> service);
    void checkPaths(const MediaPathGuard& guard) const;

    std::optional<bool> isAnnotated_;
    std::optional<QString> orignalVideoItemPath_;
};

}  // namespace quillmere
