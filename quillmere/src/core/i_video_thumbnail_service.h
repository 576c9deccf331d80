#pragma once

#include <QCoroTask>
#include <QString>

namespace quillmere {

// A JPEG thumbnail of a video, written to a file.
struct VideoThumbnailRequest {
    QString videoPath;
    QString thumbnailPath;
    int maxWidth = 128;
    int maxHeight = 128;
    int quality = 100;
};

// The platform's video thumbnail service; the application gives the engine one over its
// thumbnail plug-in's channel.
class IVideoThumbnailService {
public:
    virtual ~IVideoThumbnailService() = default;

    // True when the thumbnail was written; false or an exception when the service failed.
    [[nodiscard]] virtual QCoro::Task<bool> thumbnailFile(VideoThumbnailRequest request) = 0;
};

}  // namespace quillmere
