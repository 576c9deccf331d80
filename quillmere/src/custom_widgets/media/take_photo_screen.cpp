/*
 * Runs a camera screen whose camera is opened, replaced and released by coroutines while the
 * widgets stay in place. Set-up requests go through runSetCamera, which lets one openCamera run at
 * a time, and showController then rebuilds the preview and hands the controller to the action
 * button. Since the screen can be deleted during any wait, the coroutines that use it afterwards
 * hold it by QPointer and check it. Switching cameras and returning to the application both start
 * a set-up; going inactive releases the camera.
 */
#include "quillmere/src/custom_widgets/media/take_photo_screen.h"

#include <QDebug>
#include <QGuiApplication>
#include <cmath>

#include "quillmere/src/core/i_frame_textures.h"
#include "quillmere/src/custom_widgets/media/bool_notifier.h"
#include "quillmere/src/custom_widgets/media/camera_action.h"
#include "quillmere/src/custom_widgets/media/camera_controller.h"
#include "quillmere/src/custom_widgets/media/camera_screen_layout.h"
#include "quillmere/src/custom_widgets/media/camera_settings.h"
#include "quillmere/src/custom_widgets/media/closing_overlay.h"
#include "quillmere/src/custom_widgets/media/flash_controller.h"
#include "quillmere/src/custom_widgets/media/pending_save_list.h"
#include "quillmere/src/custom_widgets/media/texture_view.h"
#include "quillmere/src/custom_widgets/media/zoom_controller.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace quillmere {

namespace {

void paintPhotoScreenBlack(QWidget* widget) {
    // A child widget does not paint its palette's window colour unless this is on.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
}

}  // namespace

TakePhotoScreen::TakePhotoScreen(RegistryField field, std::shared_ptr<const EngineTheme> theme,
                                 QWidget* parent)
    : QWidget(parent),
      field_(std::move(field)),
      theme_(theme ? std::move(theme) : std::make_shared<const EngineTheme>()),
      service_(EngineServices::find<ICameraService>()),
      switchState_(cameraSwitched()),
      flashMode_(CameraSettings::instance().flashMode) {
    setObjectName(QStringLiteral("takePhotoScreen"));
    paintPhotoScreenBlack(this);
    flashOn_ =
        new BoolNotifier(CameraSettings::instance().flashMode == CameraFlashMode::always, this);
    cameraSwitch_ = new BoolNotifier(cameraSwitched(), this);
    preview_ = new QWidget(this);
    flashSlot_ = new QWidget(this);
    // The slot keeps its place in the layout while the flash button inside it is hidden.
    flashSlot_->setFixedSize(FlashController::kSide, FlashController::kSide);
    flash_ = new FlashController(flashOn_, *theme_, flashSlot_);
    flash_->hide();
    zoomArea_ = new ZoomController(this);
    action_ = new CameraAction({.cameraController = nullptr,
                                .registryField = field_,
                                .cameraSwitchNotifier = cameraSwitch_,
                                .saveFeatures = &savePhotoFeatures(),
                                .isVideo = false},
                               theme_, this);
    overlay_ = new ClosingOverlay(theme_->colorScheme.surface, this);
    overlay_->hide();
    connect(cameraSwitch_, &BoolNotifier::changed, this, &TakePhotoScreen::switchChanged);
    connect(flashOn_, &BoolNotifier::changed, this, &TakePhotoScreen::flashChanged);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &TakePhotoScreen::applicationStateChanged);
    layOut();
    // Comes last because the coroutine starts at once: without a camera service it gets as far as
    // showController before the constructor returns, and that needs every widget above.
    static_cast<void>(setCamera());
}

TakePhotoScreen::~TakePhotoScreen() {
    if (controller_) {
        // The coroutine's own parameter keeps the controller alive until its disposal ends, and it
        // touches no member, so it may outlast the screen.
        static_cast<void>(dropCamera(std::exchange(controller_, nullptr)));
    }
}

// Null while a flash mode is being applied, because the button is hidden for that time.
FlashController* TakePhotoScreen::flashController() const {
    return flash_->isHidden() ? nullptr : flash_;
}

QCoro::Task<std::shared_ptr<CameraController>> TakePhotoScreen::setCamera(
    std::optional<CameraInfo> selectedCamera) {
    // The work is handed on with a QPointer, since a raw this could dangle after the first wait.
    return runSetCamera(this, std::move(selectedCamera));
}

QCoro::Task<std::shared_ptr<CameraController>> TakePhotoScreen::runSetCamera(
    QPointer<TakePhotoScreen> self, std::optional<CameraInfo> selectedCamera) {
    if (self->settingUp_) {
        // One camera opens at a time: this set-up follows the running one.
        self->setUpAgain_ = true;
        // Only the latest request is kept: if B and then C are asked for while A opens, C follows
        // A and B is skipped. This caller does not wait and gets the present controller, which may
        // be null.
        self->nextSelection_ = std::move(selectedCamera);
        co_return std::shared_ptr<CameraController>(self->controller_);
    }
    self->settingUp_ = true;
    std::optional<CameraInfo> selection = std::move(selectedCamera);
    do {
        self->setUpAgain_ = false;
        co_await openCamera(self, std::move(selection));
        if (!self) {
            co_return std::shared_ptr<CameraController>();
        }
        // Without a stored selection the next round passes none, and openCamera chooses by the
        // switch state.
        selection = std::exchange(self->nextSelection_, std::nullopt);
    } while (self->setUpAgain_);
    // Cleared before the signal, so a listener that calls setCamera starts a new set-up and does
    // not queue behind a finished one.
    self->settingUp_ = false;
    self->showController();
    emit self->cameraSet();
    co_return std::shared_ptr<CameraController>(self->controller_);
}

// Opens one camera and stores it in controller_ only once it is initialized. Until then the local
// variable owns it, so when the screen goes away or a step throws, the end of the function still
// disposes of it. Standard exceptions are logged and leave controller_ null if the old camera was
// already taken out.
QCoro::Task<void> TakePhotoScreen::openCamera(QPointer<TakePhotoScreen> self,
                                              std::optional<CameraInfo> selectedCamera) {
    const std::shared_ptr<ICameraService> service = self->service_;
    if (!service) {
        co_return;
    }
    std::shared_ptr<CameraController> opening;
    try {
        // The list is asked for once and kept; an empty answer is not remembered, so the next
        // set-up asks again.
        if (self->cameras_.empty()) {
            std::vector<CameraInfo> cameras = co_await service->availableCameras();
            if (!self) {
                co_return;
            }
            self->cameras_ = std::move(cameras);
        }
        const std::vector<CameraInfo> cameras = self->cameras_;
        if (cameras.empty()) {
            co_return;
        }
        // An explicit selection wins. Otherwise the switch picks the second camera if there are at
        // least two, and the first in all other cases.
        const CameraInfo picked = selectedCamera                              ? *selectedCamera
                                  : self->switchState_ && cameras.size() >= 2 ? cameras[1]
                                                                              : cameras[0];
        if (std::shared_ptr<CameraController> old = std::exchange(self->controller_, nullptr)) {
            // With controller_ already null this swaps the live view for a blank one before the
            // old camera is disposed of.
            self->showController();
            co_await old->dispose();
            if (!self) {
                co_return;
            }
        }
        opening = std::make_shared<CameraController>(
            service, picked,
            CameraController::Settings{ResolutionPreset::max, false, std::nullopt});
        co_await opening->initialize();
        if (self) {
            // Both values are copied before the waits, as the screen may be gone by the second
            // call.
            const CameraFlashMode flashMode = self->flashMode_;
            const double zoom = cameraZoomLevel(self->zoom_);
            try {
                co_await opening->setFlashMode(flashMode);
            } catch (const std::exception&) {
                // The camera keeps its own flash.
            }
            try {
                co_await opening->setZoomLevel(zoom);
            } catch (const std::exception&) {
                // The camera keeps its own zoom.
            }
        }
        if (self && !opening->isDisposed()) {
            // The exchange empties the local pointer, so the disposal below skips a camera that
            // the screen has taken over.
            self->controller_ = std::exchange(opening, nullptr);
        }
    } catch (const std::exception& error) {
        qWarning() << "The camera could not be set up:" << error.what();
    }
    // Placed after the handler because co_await is not allowed inside a catch block.
    if (opening) {
        co_await opening->dispose();
    }
}

// Replaces the preview to match controller_, with a plain widget when there is no ready camera or
// texture service, so preview_ is not null when layOut uses it. The flash button is hidden until
// applyFlash has finished.
void TakePhotoScreen::showController() {
    delete preview_;
    const std::shared_ptr<IFrameTextures> textures = EngineServices::find<IFrameTextures>();
    if (controller_ && controller_->isInitialized() && textures) {
        preview_ = new TextureView(textures, controller_->textureId(), this);
    } else {
        preview_ = new QWidget(this);
    }
    preview_->setObjectName(QStringLiteral("cameraPreview"));
    // A child created after its parent is visible stays hidden until it is shown.
    preview_->show();
    action_->setCameraController(controller_);
    layOut();
    flash_->hide();
    static_cast<void>(applyFlash(this, ++flashStep_));
}

// Sends the flash choice to the camera and then shows the button again. The step number marks the
// latest call: if steps 5 and 6 overlap, step 5 sees that flashStep_ is 6 and leaves the button
// hidden for step 6 to show. Without a ready camera the button is shown straight away.
QCoro::Task<void> TakePhotoScreen::applyFlash(QPointer<TakePhotoScreen> self, int step) {
    const std::shared_ptr<CameraController> camera = self->controller_;
    if (camera && camera->isInitialized()) {
        self->flashMode_ = self->flashOn_->value() ? CameraFlashMode::always : CameraFlashMode::off;
        try {
            co_await camera->setFlashMode(self->flashMode_);
        } catch (const std::exception&) {
            // The camera keeps its own flash.
        }
    }
    if (self && self->flashStep_ == step) {
        self->flash_->show();
    }
}

void TakePhotoScreen::switchChanged(bool switched) {
    if (switched == switchState_) {
        return;
    }
    // Stored before the set-up starts, because openCamera reads it to pick the camera. A set-up
    // that is already running picks it up in its next round.
    switchState_ = switched;
    static_cast<void>(setCamera());
}

void TakePhotoScreen::flashChanged(bool) {
    flash_->hide();
    static_cast<void>(applyFlash(this, ++flashStep_));
}

void TakePhotoScreen::pressClose() {
    static_cast<void>(closeWhenSaved(this));
}

QCoro::Task<void> TakePhotoScreen::closeWhenSaved(QPointer<TakePhotoScreen> self) {
    // The overlay goes up before the wait, so the user sees at once that the screen is closing.
    self->setClosing(true);
    co_await savePhotoFeatures().waitForAll();
    if (self) {
        if (PageHost* host = PageHost::of(self)) {
            host->pop(self);
        }
    }
}

// Waits like closeWhenSaved but does not pop the page itself; it answers true. No member is used
// after the wait, so no QPointer is needed.
QCoro::Task<bool> TakePhotoScreen::didPopRoute() {
    setClosing(true);
    co_await savePhotoFeatures().waitForAll();
    co_return true;
}

void TakePhotoScreen::setClosing(bool closing) {
    closing_ = closing;
    overlay_->setVisible(closing);
    if (closing) {
        overlay_->raise();
        if (bar_) {
            // Raised again after the overlay, so the bar stays visible above it.
            bar_->raise();
        }
    }
}

void TakePhotoScreen::applicationStateChanged(Qt::ApplicationState state) {
    if (state == Qt::ApplicationInactive) {
        if (controller_) {
            // Remembered so that the return to the application reopens the same camera. While
            // nothing has been remembered, the set-up chooses by the switch state.
            savedCamera_ = controller_->description();
            static_cast<void>(dropCamera(std::exchange(controller_, nullptr)));
            showController();
        }
    } else if (state == Qt::ApplicationActive) {
        static_cast<void>(setCamera(savedCamera_));
    }
    action_->applicationStateChanged(state);
}

QCoro::Task<void> TakePhotoScreen::dropCamera(std::shared_ptr<CameraController> camera) {
    co_await camera->dispose();
}

void TakePhotoScreen::accelerometerEvent(double x, double y) {
    DeviceOrientation orientation = DeviceOrientation::portraitUp;
    // The axis with the larger pull decides, and its sign gives the direction: x = 2, y = 9 is
    // portraitUp, and x = -9, y = 1 is landscapeRight. When both are equal in size, x decides.
    if (std::abs(y) > std::abs(x)) {
        orientation = y > 0 ? DeviceOrientation::portraitUp : DeviceOrientation::portraitDown;
    } else {
        orientation = x > 0 ? DeviceOrientation::landscapeLeft : DeviceOrientation::landscapeRight;
    }
    if (orientation != deviceOrientation_) {
        deviceOrientation_ = orientation;
        update();
    }
}

void TakePhotoScreen::resizeEvent(QResizeEvent*) {
    layOut();
}

void TakePhotoScreen::layOut() {
    // The body reaches up behind the bar.
    const QRect body = rect();
    preview_->setGeometry(body);
    const ElementContext context(this, QSizeF(size()), theme_);
    // The present bar is passed in and the result stored, as this runs on each resize and each
    // change of preview.
    bar_ = CameraScreenLayout::barFor(
        bar_, QStringLiteral("Take a Photo"), [this] { pressClose(); }, context, *theme_, this);
    bar_->setGeometry(0, 0, width(), CameraScreenLayout::barHeight(context));
    CameraScreenLayout::placeControls(body, flashSlot_, zoomArea_, action_);
    overlay_->setGeometry(body);
    // A newly made preview starts on top of its siblings, so the whole stacking order is set
    // again: preview, controls, overlay, bar.
    preview_->lower();
    flashSlot_->raise();
    zoomArea_->raise();
    action_->raise();
    overlay_->raise();
    bar_->raise();
}

}  // namespace quillmere
