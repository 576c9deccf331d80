/*
 * Has the plug-in write a video's thumbnail to the requested path, within the given size and
 * quality, and reports whether it did.
 */
#include "video_thumbnail_service.h"

#include "device_plugin_call.h"

namespace tarnwell {

QCoro::Task<bool> VideoThumbnailService::thumbnailFile(quillmere::VideoThumbnailRequest request) {
    Json arguments{{"video", request.videoPath.toStdString()},
                   {"path", request.thumbnailPath.toStdString()},
                   {"maxWidth", request.maxWidth},
                   {"maxHeight", request.maxHeight},
                   {"quality", request.quality}};
    const Json written =
        co_await callDevicePlugin("tarnwell/fast_video_thumbnail", "file", std::move(arguments));
    // Only a boolean true counts as written; null or another type gives false.
    co_return written.is_boolean() && written.get<bool>();
}

}  // namespace tarnwell
