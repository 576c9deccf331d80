/*
 * Reads and writes video answers as maps and manages the thumbnail file that lies beside each
 * video. createThumbnailWidget checks the paths, then hands copies to a chain of static
 * coroutines: makeThumbnail looks for files and picks the image, writeThumbnail tries the service
 * and then the frame grabber, and askThumbnailService turns a service failure into false. Success
 * is judged in the end by whether the thumbnail file exists. The thumbnail's path is derived from
 * the video's on each use and is not stored.
 */
#include "quillmere/src/models/video_item.h"

#include <QDebug>
#include <QFile>

#include "quillmere/i_file_path_manager.h"
#include "quillmere/src/core/i_video_frame_grabber.h"
#include "quillmere/src/core/i_video_thumbnail_service.h"
#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/core/member_reader.h"
#include "quillmere/src/core/write_file_bytes.h"

namespace quillmere {

namespace {

const QString kMissingVideoAsset = QStringLiteral("assets/images/placeholder.png");
// Shown when the video is there but no thumbnail could be made; the asset above is for a missing
// video.
const QString kNoThumbnailAsset = QStringLiteral("assets/images/video_thumbnail_placeholder.png");

}  // namespace

VideoItem::VideoItem(QString path, DateTime createdDate, std::optional<bool> isAnnotated,
                     std::optional<QString> orignalVideoItemPath)
    : FileItem(std::move(path), createdDate),
      isAnnotated_(isAnnotated),
      orignalVideoItemPath_(std::move(orignalVideoItemPath)) {
}

VideoItem VideoItem::fromJson(const ValueMap& map) {
    return VideoItem(MemberReader::text(map, QStringLiteral("path")),
                     MemberReader::dateTime(map, QStringLiteral("createdDate")),
                     MemberReader::optionalBool(map, QStringLiteral("isAnnotated")),
                     MemberReader::optionalText(map, QStringLiteral("orignalVideoItemPath")));
}

// The arguments are taken by value because the coroutine can suspend at getVideoPath and must not
// depend on the caller's objects. The item starts with isAnnotated and orignalVideoItemPath unset.
QCoro::Task<VideoItem> VideoItem::fromCameraVideo(DateTime createdDate,
                                                  std::shared_ptr<IFilePathManager> filePathManager,
                                                  QString jobId) {
    QString fileName = generateFileName(QStringLiteral("mp4"));
    QString path = co_await filePathManager->getVideoPath(std::move(jobId), std::move(fileName));
    VideoItem video(std::move(path), createdDate);
    co_return video;
}

QString VideoItem::thumbnailPath() const {
    // clip.mp4 gives clip_thumbnail.jpeg. A name without ".mp4" comes back unchanged, which is why
    // the code that writes a thumbnail first compares this path with path().
    return replaceInFileName(path(), QStringLiteral(".mp4"), QStringLiteral("_thumbnail.jpeg"));
}

QCoro::Task<ImageView> VideoItem::createThumbnailWidget(
    int size, const MediaPathGuard& guard, std::shared_ptr<IVideoThumbnailService> thumbnailService,
    std::shared_ptr<IVideoFrameGrabber> frameGrabber) const {
    // This function is not a coroutine itself, so the check runs and throws at the call, before a
    // task exists, and the guard reference is not needed once the call returns.
    checkPaths(guard);
    // The task runs on by itself: it takes copies, not this item.
    return makeThumbnail(path(), thumbnailPath(), size, std::move(thumbnailService),
                         std::move(frameGrabber));
}

QCoro::Task<ImageView> VideoItem::makeThumbnail(
    QString videoPath, QString thumbnailPath, int size,
    std::shared_ptr<IVideoThumbnailService> thumbnailService,
    std::shared_ptr<IVideoFrameGrabber> frameGrabber) {
    // A thumbnail on disk is used at once, even when the video itself is gone, and is not made
    // again.
    if (QFile::exists(thumbnailPath)) {
        ImageView thumbnail = ImageView::file(thumbnailPath, size);
        co_return thumbnail;
    }
    if (!QFile::exists(videoPath)) {
        qDebug().noquote() << QStringLiteral("Video file does not exist at ") + videoPath;
        ImageView placeholder = ImageView::asset(kMissingVideoAsset, size);
        co_return placeholder;
    }
    // A video whose name has no ".mp4" would have its thumbnail written over itself.
    if (thumbnailPath != videoPath) {
        co_await writeThumbnail(videoPath, thumbnailPath, std::move(thumbnailService),
                                std::move(frameGrabber));
    }
    // writeThumbnail reports no result, so the disk is asked again. This also covers the case
    // where writing was skipped because both paths are the same.
    ImageView shown = QFile::exists(thumbnailPath) ? ImageView::file(thumbnailPath, size)
                                                   : ImageView::asset(kNoThumbnailAsset, size);
    co_return shown;
}

QCoro::Task<void> VideoItem::writeThumbnail(QString videoPath, QString thumbnailPath,
                                            std::shared_ptr<IVideoThumbnailService> service,
                                            std::shared_ptr<IVideoFrameGrabber> frameGrabber) {
    // The service's answer is taken as it is: true ends the work here without a look at the file,
    // while false leads on to the frame grabber.
    const bool written = co_await askThumbnailService(videoPath, thumbnailPath, std::move(service));
    if (written) {
        co_return;
    }
    if (!frameGrabber) {
        qDebug().noquote() << QStringLiteral("Failed to get video frame for thumbnail");
        co_return;
    }
    // An error from the grabber stops here and is logged, so that makeThumbnail still reaches its
    // placeholder.
    try {
        QString address = QStringLiteral("file:///") + videoPath;
        const std::optional<QByteArray> frame =
            co_await frameGrabber->screenshot(std::move(address));
        if (!frame) {
            qDebug().noquote() << QStringLiteral("Failed to get video frame for thumbnail");
        } else if (!writeFileBytes(thumbnailPath, *frame)) {
            qDebug().noquote() << QStringLiteral("Error creating thumbnail: cannot write ")
                                      + thumbnailPath;
        }
    } catch (const std::exception& error) {
        qDebug().noquote() << QStringLiteral("Error creating thumbnail: ")
                                  + QString::fromUtf8(error.what());
    }
}

QCoro::Task<bool> VideoItem::askThumbnailService(QString videoPath, QString thumbnailPath,
                                                 std::shared_ptr<IVideoThumbnailService> service) {
    if (!service) {
        // No thumbnail plug-in on this platform: the media player stands in.
        co_return false;
    }
    // Asks for a side of 128 both ways at quality 100. The paths are moved into the request, so
    // they must not be used after this.
    VideoThumbnailRequest request{std::move(videoPath), std::move(thumbnailPath), kThumbnailSide,
                                  kThumbnailSide, kThumbnailQuality};
    try {
        const bool written = co_await service->thumbnailFile(std::move(request));
        co_return written;
    } catch (const std::exception& error) {
        // The media player stands in for a service that fails.
        qDebug().noquote() << QStringLiteral("Error creating thumbnail: ")
                                  + QString::fromUtf8(error.what());
    }
    // Reached only after a caught exception, as the try block returns by itself.
    co_return false;
}

void VideoItem::setThumbnailPath(const std::optional<QString>& pickedFilePath,
                                 const MediaPathGuard& guard) const {
    // With nothing picked there is no file to touch, so this returns before the paths are checked
    // and cannot throw for them.
    if (!pickedFilePath || pickedFilePath->isEmpty()) {
        return;
    }
    checkPaths(guard);
    const QString thumbnail = thumbnailPath();
    // An existing thumbnail is kept. The second test protects the video: for a name without ".mp4"
    // the picked image would be written over it.
    if (QFile::exists(thumbnail) || thumbnail == path()) {
        return;
    }
    QFile picked(*pickedFilePath);
    if (picked.open(QIODevice::ReadOnly)) {
        writeFileBytes(thumbnail, picked.readAll());
    }
}

bool VideoItem::deleteVideoAndThumbnail(const MediaPathGuard& guard) const {
    checkPaths(guard);
    // For a name without ".mp4" both entries are the same path; once the first pass has removed
    // the file, the second finds nothing to do.
    for (const QString& file : {thumbnailPath(), path()}) {
        if (QFile::exists(file)) {
            QFile::remove(file);
        }
    }
    return true;
}

ValueMap VideoItem::toJson() const {
    // Extends the base class's map with the two members that only a video has, under the keys that
    // fromJson reads.
    ValueMap json = FileItem::toJson();
    json.insert(QStringLiteral("isAnnotated"), optionalValue(isAnnotated_));
    json.insert(QStringLiteral("orignalVideoItemPath"), optionalValue(orignalVideoItemPath_));
    return json;
}

// The thumbnail is read, written and deleted like the video, so its path has to pass the guard as
// well. Callers run this before their first file operation.
void VideoItem::checkPaths(const MediaPathGuard& guard) const {
    guard.check(path());
    guard.check(thumbnailPath());
}

}  // namespace quillmere
