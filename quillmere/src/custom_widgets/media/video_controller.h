#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>

#include "quillmere/src/core/i_video_outputs.h"

struct mpv_handle;

namespace quillmere {

// Renders a player's pictures into a frame texture through the platform's video outputs, and
// tells of the first frame and of the picture's rectangle (its size at the origin). It holds the
// player's handle until the output is disposed, so the handle outlives the render context.
class VideoController final : public QObject {
    Q_OBJECT

public:
    VideoController(std::shared_ptr<IVideoOutputs> outputs, std::shared_ptr<mpv_handle> player,
                    QObject* parent = nullptr);
    ~VideoController() override;

    // Makes the output for the view's size; false when there are no outputs or none can be made.
    [[nodiscard]] QCoro::Task<bool> start(QSize view);
    void setViewSize(QSize view);
    // Frees the output, then the handle; later events are not heard. Once only.
    void dispose();

    std::int64_t textureId() const { return output_ ? output_->textureId : 0; }
    // Empty until the first frame.
    QRect rect() const { return rect_; }
    bool hasFirstFrame() const { return firstFrame_; }

signals:
    void firstFrameRendered();
    void rectChanged(QRect rect);

private:
    [[nodiscard]] static QCoro::Task<void> resizeOutput(std::shared_ptr<IVideoOutputs> outputs,
                                                        std::int64_t id, QSize view);
    [[nodiscard]] static QCoro::Task<void> disposeOutput(std::shared_ptr<IVideoOutputs> outputs,
                                                         std::int64_t id,
                                                         std::shared_ptr<mpv_handle> player);
    void onEvent(const VideoOutputEvent& event);

    std::shared_ptr<IVideoOutputs> outputs_;
    std::shared_ptr<mpv_handle> player_;
    std::optional<VideoOutputHandle> output_;
    QSize view_;
    QRect rect_;
    bool firstFrame_ = false;
    bool disposed_ = false;
};

}  // namespace quillmere
