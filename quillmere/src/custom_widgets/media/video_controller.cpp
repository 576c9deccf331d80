/*
 * Ties a platform video output to a player: start creates the output, its events become the
 * first-frame and rectangle signals, and dispose hands the output and the player's handle to a
 * coroutine that releases them in order. The controller can go during any wait, so start watches
 * it through a QPointer and the static coroutines work on their own copies.
 */
#include "quillmere/src/custom_widgets/media/video_controller.h"

#include <QDebug>

namespace quillmere {

VideoController::VideoController(std::shared_ptr<IVideoOutputs> outputs,
                                 std::shared_ptr<mpv_handle> player, QObject* parent)
    : QObject(parent), outputs_(std::move(outputs)), player_(std::move(player)) {
}

VideoController::~VideoController() {
    dispose();
}

QCoro::Task<bool> VideoController::start(QSize view) {
    view_ = view;
    if (!outputs_ || !player_ || disposed_) {
        co_return false;
    }
    QPointer<VideoController> self(this);
    // These copies keep both objects alive through the wait, even if dispose() drops the
    // controller's share of the player.
    std::shared_ptr<IVideoOutputs> outputs = outputs_;
    std::shared_ptr<mpv_handle> player = player_;
    // Held in locals: GCC 12 destroys a closure that is a temporary of co_await twice.
    IVideoOutputs::EventHandler onEvent = [self](VideoOutputEvent event) {
        if (self) {
            self->onEvent(event);
        }
    };
    VideoOutputHandle made;
    try {
        QCoro::Task<VideoOutputHandle> creating = outputs->create(
            reinterpret_cast<std::intptr_t>(player.get()), view, std::move(onEvent));
        made = co_await std::move(creating);
    } catch (const std::exception& error) {
        qDebug().noquote() << "The video has no picture:" << error.what();
        co_return false;
    }
    if (!self || self->disposed_) {
        // Gone meanwhile: the output goes at once.
        static_cast<void>(disposeOutput(outputs, made.id, player));
        co_return false;
    }
    self->output_ = made;
    // A resize during creation only stored its size. Started at 640x360 and resized to 1280x720
    // meanwhile, the output gets the second size now.
    if (self->view_ != view) {
        self->setViewSize(self->view_);
    }
    co_return true;
}

void VideoController::setViewSize(QSize view) {
    view_ = view;
    if (output_ && !disposed_) {
        static_cast<void>(resizeOutput(outputs_, output_->id, view));
    }
}

// The flag is set first, so later events are ignored and the destructor's call after an explicit
// one does nothing. Resetting player_ drops only this share, as disposeOutput holds its own copy.
void VideoController::dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    if (output_) {
        static_cast<void>(disposeOutput(outputs_, output_->id, player_));
    }
    output_.reset();
    player_.reset();
}

QCoro::Task<void> VideoController::resizeOutput(std::shared_ptr<IVideoOutputs> outputs,
                                                std::int64_t id, QSize view) {
    try {
        co_await outputs->setViewSize(id, view);
    } catch (const std::exception& error) {
        qDebug().noquote() << "The video output keeps its size:" << error.what();
    }
}

QCoro::Task<void> VideoController::disposeOutput(std::shared_ptr<IVideoOutputs> outputs,
                                                 std::int64_t id,
                                                 std::shared_ptr<mpv_handle> player) {
    // A failed disposal is logged and the handle is still released afterwards.
    try {
        co_await outputs->dispose(id);
    } catch (const std::exception& error) {
        qDebug().noquote() << "The video output was not disposed:" << error.what();
    }
    // Only now may the player's handle go.
    player.reset();
}

void VideoController::onEvent(const VideoOutputEvent& event) {
    if (disposed_) {
        return;
    }
    const QRect rect(QPoint(0, 0), event.picture);
    const bool moved = rect != rect_;
    rect_ = rect;
    // The flag is set and a changed rectangle is told before firstFrameRendered, so its listeners
    // already find the picture's size. A repeated first-frame event counts as an ordinary change
    // of size.
    if (event.kind == VideoOutputEvent::Kind::firstFrame && !firstFrame_) {
        firstFrame_ = true;
        if (moved) {
            emit rectChanged(rect_);
        }
        emit firstFrameRendered();
        return;
    }
    if (moved) {
        emit rectChanged(rect_);
    }
}

}  // namespace quillmere
