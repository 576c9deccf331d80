/*
 * Provides fakes for the two ways of getting a picture from a video, a thumbnail service and a
 * frame grabber. Each takes its outcome in the constructor and records what it was asked.
 */
#pragma once

#include <QFile>
#include <stdexcept>

#include "quillmere/src/core/i_video_frame_grabber.h"
#include "quillmere/src/core/i_video_thumbnail_service.h"

namespace quillmere::testing {

// A thumbnail service that writes a marker file, answers false, or throws as the plug-in does
// when nothing answers its channel.
class FakeVideoThumbnailService : public IVideoThumbnailService {
public:
    enum class Outcome { writes, fails, throws };

    explicit FakeVideoThumbnailService(Outcome outcome) : outcome_(outcome) {}

    [[nodiscard]] QCoro::Task<bool> thumbnailFile(VideoThumbnailRequest request) override {
        // Recorded before the outcome is chosen, so calls that fail or throw are counted too.
        requests.push_back(request);
        if (outcome_ == Outcome::throws) {
            throw std::runtime_error("MissingPluginException");
        }
        if (outcome_ == Outcome::fails) {
            co_return false;
        }
        QFile file(request.thumbnailPath);
        file.open(QIODevice::WriteOnly);
        // The text marks the file as this service's work. The file closes as the coroutine body
        // ends, before an awaiting caller goes on.
        file.write("service");
        co_return true;
    }

    std::vector<VideoThumbnailRequest> requests;

private:
    Outcome outcome_;
};

class FakeVideoFrameGrabber : public IVideoFrameGrabber {
public:
    // std::nullopt makes each screenshot come back without a frame.
    explicit FakeVideoFrameGrabber(std::optional<QByteArray> frame) : frame_(std::move(frame)) {}

    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> screenshot(QString address) override {
        addresses << address;
        std::optional<QByteArray> frame = frame_;
        co_return frame;
    }

    QStringList addresses;

private:
    std::optional<QByteArray> frame_;
};

}  // namespace quillmere::testing
