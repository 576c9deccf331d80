#pragma once

#include "quillmere/src/core/i_video_thumbnail_service.h"

namespace tarnwell {

// Video thumbnails through the thumbnail plug-in ("tarnwell/fast_video_thumbnail").
class VideoThumbnailService final : public quillmere::IVideoThumbnailService {
public:
    [[nodiscard]] QCoro::Task<bool> thumbnailFile(
        quillmere::VideoThumbnailRequest request) override;
};

}  // namespace tarnwell
