#pragma once

#include "quillmere/src/core/i_video_frame_grabber.h"

namespace quillmere {

// Takes the frame with libmpv on a worker thread, so the UI thread does not wait on the decoder.
class MpvVideoFrameGrabber final : public IVideoFrameGrabber {
public:
    static constexpr int kDefaultTimeoutMs = 15000;

    explicit MpvVideoFrameGrabber(int timeoutMs = kDefaultTimeoutMs);

    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> screenshot(QString address) override;

private:
    static std::optional<QByteArray> grab(QString address, int timeoutMs);

    int timeoutMs_;
};

}  // namespace quillmere
