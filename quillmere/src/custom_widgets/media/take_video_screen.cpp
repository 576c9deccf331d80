/*
 * Runs the page as a widget whose coroutines open or move the camera, then rebuild the preview and
 * lay everything out again. The constructor and each real change of the switch notifier call
 * setCamera, which lets one set-up run at a time and folds later requests into one more pass. The
 * recording notifier drives the stopwatch, while the camera's own recording state blocks a camera
 * change and the close icon. The coroutines that use the screen after a wait hold it through a
 * QPointer and test it again, since it can be deleted meanwhile.
 */
#include "quillmere/src/custom_widgets/media/take_video_screen.h"

#include <QDebug>
#include <algorithm>
#include <chrono>

#include "quillmere/src/core/i_frame_textures.h"
#include "quillmere/src/custom_widgets/media/bool_notifier.h"
#include "quillmere/src/custom_widgets/media/camera_action.h"
#include "quillmere/src/custom_widgets/media/camera_controller.h"
#include "quillmere/src/custom_widgets/media/camera_screen_layout.h"
#include "quillmere/src/custom_widgets/media/camera_settings.h"
#include "quillmere/src/custom_widgets/media/pending_save_list.h"
#include "quillmere/src/custom_widgets/media/texture_view.h"
#include "quillmere/src/custom_widgets/media/zoom_controller.h"
#include "quillmere/src/custom_widgets/stop_watch_timer.h"
#include "quillmere/src/custom_widgets/timer_widget.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace quillmere {

namespace {

constexpr int kVideoBitrate = 15'800'000;
constexpr std::chrono::milliseconds kStopRecordingBarTime{2000};

// The camera after the current one in the list, the first after the last and after one the
// list no longer holds.
CameraInfo nextVideoCamera(const std::vector<CameraInfo>& cameras, const CameraInfo& current) {
    // With cameras A and B, B as the current one has no successor and gives A, and A gives B. The
    // list must not be empty, because front() is read without a test.
    const auto found = std::find(cameras.begin(), cameras.end(), current);
    if (found == cameras.end() || std::next(found) == cameras.end()) {
        return cameras.front();
    }
    return *std::next(found);
}

}  // namespace

// A null theme is replaced by a default one, so theme_ can be dereferenced everywhere below.
// switchState_ starts from the same setting as the notifier, which lets switchChanged tell a real
// change from a repeat.
TakeVideoScreen::TakeVideoScreen(RegistryField field, std::shared_ptr<const EngineTheme> theme,
                                 QWidget* parent)
    : QWidget(parent),
      field_(std::move(field)),
      theme_(theme ? std::move(theme) : std::make_shared<const EngineTheme>()),
      service_(EngineServices::find<ICameraService>()),
      switchState_(cameraSwitched()),
      flashMode_(CameraSettings::instance().flashMode) {
    setObjectName(QStringLiteral("takeVideoScreen"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    cameraSwitch_ = new BoolNotifier(cameraSwitched(), this);
    recording_ = new BoolNotifier(false, this);
    stopwatch_ = std::make_shared<StopWatchTimer>();
    preview_ = new QWidget(this);
    flashSlot_ = new QWidget(this);
    flashSlot_->setFixedSize(92, 92);
    zoomArea_ = new ZoomController(this);
    // The panel starts without a camera and gets one from showController. It shares both notifiers
    // with the screen, which hears their changes through the connections below.
    action_ = new CameraAction({.cameraController = nullptr,
                                .registryField = field_,
                                .cameraSwitchNotifier = cameraSwitch_,
                                .saveFeatures = &saveVideoFeatures(),
                                .isVideo = true,
                                .recordingNotifier = recording_},
                               theme_, this);
    timer_ = new TimerWidget(stopwatch_, *theme_, this);
    connect(cameraSwitch_, &BoolNotifier::changed, this, &TakeVideoScreen::switchChanged);
    connect(recording_, &BoolNotifier::changed, this, &TakeVideoScreen::recordingChanged);
    layOut();
    // This must stay last: a QCoro task starts at once, and without a camera service it runs
    // through showController before the constructor returns, using the child widgets made above.
    // Dropping the task does not stop it.
    static_cast<void>(setCamera());
}

// The exchange empties controller_ before the camera is disposed, and the disposal goes on by
// itself because a destructor cannot wait for it.
TakeVideoScreen::~TakeVideoScreen() {
    if (std::shared_ptr<CameraController> camera = std::exchange(controller_, nullptr)) {
        static_cast<void>(camera->dispose());
    }
}

QCoro::Task<std::shared_ptr<CameraController>> TakeVideoScreen::setCamera() {
    return runSetCamera(this);
}

QCoro::Task<std::shared_ptr<CameraController>> TakeVideoScreen::runSetCamera(
    QPointer<TakeVideoScreen> self) {
    // A request during a running set-up only leaves a flag and gets the controller as it stands,
    // which may still be null. Several such requests make one further pass, not one each.
    if (self->settingUp_) {
        self->setUpAgain_ = true;
        co_return std::shared_ptr<CameraController>(self->controller_);
    }
    self->settingUp_ = true;
    do {
        // Cleared before the wait, so that a request arriving during this pass is kept for the
        // next one.
        self->setUpAgain_ = false;
        co_await openNextCamera(self);
        if (!self) {
            co_return std::shared_ptr<CameraController>();
        }
    } while (self->setUpAgain_);
    self->settingUp_ = false;
    self->showController();
    emit self->cameraSet();
    co_return std::shared_ptr<CameraController>(self->controller_);
}

// Opens the first camera when none is open, otherwise moves the existing controller to the next
// device. Errors are logged and not passed on, so the caller still finishes its set-up with
// whatever controller the screen has.
QCoro::Task<void> TakeVideoScreen::openNextCamera(QPointer<TakeVideoScreen> self) {
    const std::shared_ptr<ICameraService> service = self->service_;
    std::shared_ptr<CameraController> camera = self->controller_;
    if (!service || (camera && camera->isRecording())) {
        co_return;
    }
    std::shared_ptr<CameraController> opening;
    try {
        // The list is asked for once and then reused; an empty answer is asked for again at the
        // next set-up.
        if (self->cameras_.empty()) {
            std::vector<CameraInfo> cameras = co_await service->availableCameras();
            if (!self) {
                co_return;
            }
            self->cameras_ = std::move(cameras);
        }
        const std::vector<CameraInfo> cameras = self->cameras_;
        // Both back() and nextVideoCamera need at least one camera.
        if (cameras.empty()) {
            co_return;
        }
        // Without an open camera the last entry counts as the current one, so the step wraps round
        // to the first.
        const CameraInfo next =
            nextVideoCamera(cameras, camera ? camera->description() : cameras.back());
        if (!camera) {
            opening = std::make_shared<CameraController>(
                service, next,
                CameraController::Settings{ResolutionPreset::high, true, kVideoBitrate});
            // The new controller stays in a local until it is ready, so the screen does not see a
            // half-opened camera.
            co_await opening->initialize();
            co_await opening->prepareForVideoRecording();
            camera = opening;
        } else {
            co_await camera->setDescription(next);
        }
        // Both settings are read before the first wait, while the screen is known to exist. Each
        // has its own try, so a refused flash mode does not skip the zoom.
        if (self) {
            const CameraFlashMode flashMode = self->flashMode_;
            const double zoom = cameraZoomLevel(self->zoom_);
            try {
                co_await camera->setFlashMode(flashMode);
            } catch (const std::exception&) {
                // The camera keeps its own flash.
            }
            try {
                co_await camera->setZoomLevel(zoom);
            } catch (const std::exception&) {
                // The camera keeps its own zoom.
            }
        }
        // Ownership passes to the screen here, and emptying the local keeps the clean-up below
        // from disposing the camera in use.
        if (self && opening && !opening->isDisposed()) {
            self->controller_ = std::exchange(opening, nullptr);
        }
    } catch (const std::exception& error) {
        qWarning() << "The camera could not be set up:" << error.what();
    }
    // A camera still held here was not taken over, because a step failed, the screen is gone or
    // the camera was already disposed. The wait stands outside the handler because C++ allows no
    // co_await in a catch block.
    if (opening) {
        co_await opening->dispose();
    }
}

// Replaces the preview widget after each set-up: a texture view for an initialized camera, else a
// plain placeholder, so preview_ is not left null. A child added to a visible parent stays hidden
// until show() is called.
void TakeVideoScreen::showController() {
    delete preview_;
    const std::shared_ptr<IFrameTextures> textures = EngineServices::find<IFrameTextures>();
    if (controller_ && controller_->isInitialized() && textures) {
        preview_ = new TextureView(textures, controller_->textureId(), this);
    } else {
        preview_ = new QWidget(this);
    }
    preview_->setObjectName(QStringLiteral("cameraPreview"));
    preview_->show();
    action_->setCameraController(controller_);
    layOut();
}

// The value itself does not pick a camera; a change only asks for the next one in the list.
void TakeVideoScreen::switchChanged(bool switched) {
    if (switched == switchState_) {
        return;
    }
    switchState_ = switched;
    static_cast<void>(setCamera());
}

// A repeated start leaves a running stopwatch alone, and the end of a recording resets it for the
// next video.
void TakeVideoScreen::recordingChanged(bool recording) {
    if (recording) {
        if (!stopwatch_->isRunning()) {
            stopwatch_->start();
        }
    } else {
        stopwatch_->stop();
        stopwatch_->reset();
    }
}

void TakeVideoScreen::showStopRecordingFirst() {
    if (PageHost* host = PageHost::of(this)) {
        host->showSnackBar(kStopRecordingFirst, theme_->colorScheme.error, kStopRecordingBarTime);
    }
}

void TakeVideoScreen::pressClose() {
    if (controller_ && controller_->isRecording()) {
        showStopRecordingFirst();
        return;
    }
    static_cast<void>(closeWhenSaved(this));
}

// The host is looked up after the wait, because the screen may have been closed or deleted by
// then.
QCoro::Task<void> TakeVideoScreen::closeWhenSaved(QPointer<TakeVideoScreen> self) {
    co_await saveVideoFeatures().waitForAll();
    if (self) {
        if (PageHost* host = PageHost::of(self)) {
            host->pop(self);
        }
    }
}

// The answer is false with or without a recording; the recording only decides whether the notice
// appears.
bool TakeVideoScreen::mayPop() {
    if (controller_ && controller_->isRecording()) {
        showStopRecordingFirst();
    }
    return false;
}

// No member is touched after the wait, so the task can finish even when the screen is gone.
QCoro::Task<bool> TakeVideoScreen::didPopRoute() {
    co_await saveVideoFeatures().waitForAll();
    co_return true;
}

void TakeVideoScreen::resizeEvent(QResizeEvent*) {
    layOut();
}

// Runs on each resize and after each set-up, as the bar height depends on the window and the
// preview's shape on the camera.
void TakeVideoScreen::layOut() {
    const ElementContext context(this, QSizeF(size()), theme_);
    bar_ = CameraScreenLayout::barFor(
        bar_, QStringLiteral("Take a Video"), [this] { pressClose(); }, context, *theme_, this);
    const int barHeight = CameraScreenLayout::barHeight(context);
    bar_->setGeometry(0, 0, width(), barHeight);
    // The body starts below the bar.
    const QRect body(0, barHeight, width(), std::max(0, height() - barHeight));
    if (controller_ && controller_->isInitialized() && controller_->previewSize().isValid()) {
        // Centred and unrotated, as large as the body lets it be.
        const QSize shown = controller_->previewSize().scaled(body.size(), Qt::KeepAspectRatio);
        preview_->setGeometry(QRect(QPoint(0, 0), shown)
                                  .translated(body.center() - QRect(QPoint(0, 0), shown).center()));
    } else {
        preview_->setGeometry(body);
    }
    CameraScreenLayout::placeControls(body, flashSlot_, zoomArea_, action_);
    const QSize timer = timer_->sizeHint();
    timer_->setGeometry(body.left() + (body.width() - timer.width()) / 2, body.top(), timer.width(),
                        timer.height());
    // A new preview starts on top of its siblings, so the order is set again each time: preview
    // lowest, then the timer, the panel and the bar raised in turn, which leaves the bar
    // uppermost.
    preview_->lower();
    timer_->raise();
    action_->raise();
    bar_->raise();
}

}  // namespace quillmere
