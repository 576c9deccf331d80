/*
 * Runs the capture controls of a camera screen. A shutter press starts a detached coroutine that
 * marks the panel busy, takes a snapshot of its inputs, awaits the camera, saves the file and
 * appends it to the answer, then clears the busy mark, which starts the thumbnail. The panel may
 * be destroyed during an await, so the coroutines hold it by QPointer and test it before touching
 * it again, while the save goes on from the snapshot. Position reads and thumbnails carry a
 * number, and a result whose number is out of date is dropped.
 */
#include "quillmere/src/custom_widgets/media/camera_action.h"

#include <QBoxLayout>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>

#include "quillmere/i_file_path_manager.h"
#include "quillmere/src/core/i_geolocation.h"
#include "quillmere/src/core/i_permissions.h"
#include "quillmere/src/core/i_video_frame_grabber.h"
#include "quillmere/src/core/i_video_thumbnail_service.h"
#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/core/value.h"
#include "quillmere/src/custom_widgets/media/bool_notifier.h"
#include "quillmere/src/custom_widgets/media/camera_controller.h"
#include "quillmere/src/custom_widgets/media/camera_settings.h"
#include "quillmere/src/custom_widgets/media/capture_thumbnail.h"
#include "quillmere/src/custom_widgets/media/media_answer_list.h"
#include "quillmere/src/custom_widgets/media/pending_save_list.h"
#include "quillmere/src/custom_widgets/media/round_icon_button.h"
#include "quillmere/src/custom_widgets/media/save_media_to_gallery_and_app.h"
#include "quillmere/src/custom_widgets/media/shutter_button.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/alert_dialog_card.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace quillmere {

namespace {

constexpr int kWideActionWidth = 550;

// Alpha 127 of 255 is about half opaque.
QColor translucent(QColor colour) {
    colour.setAlpha(127);
    return colour;
}

// The thumbnail's ground and the bar's shutter: the secondary container, else the secondary
// colour, else (a theme with neither) the primary colour.
QColor panelAccentOf(const EngineTheme& theme) {
    const EngineTheme::ColorScheme& colours = theme.colorScheme;
    return colours.secondaryContainer.value_or(colours.secondary.value_or(colours.primary));
}

// The capture is kept only in the answer: one that cannot be appended goes.
void appendOrDiscardCapture(OvJsonWidgetRegistry& registry, const QString& key,
                            const FileItem& item) {
    try {
        MediaAnswerList::append(registry, key, item.toJson());
    } catch (const std::exception&) {
        // The file goes first and the error is thrown on, so the caller still completes its
        // pending entry with the failure and can show it.
        QFile::remove(item.path());
        throw;
    }
}

// The service is taken by value, so the coroutine's own copy keeps it alive while the request is
// open. Errors end here because the constructor drops the task and nobody else would receive them.
[[nodiscard]] QCoro::Task<void> askCapturePermissions(std::shared_ptr<IPermissions> permissions) {
    if (!permissions) {
        co_return;
    }
    try {
        std::vector<Permission> asked{Permission::camera, Permission::locationWhenInUse,
                                      Permission::photos, Permission::photosAddOnly};
        co_await permissions->request(std::move(asked));
    } catch (const std::exception& error) {
        // The answer is not used: a refusal shows when the camera or the gallery fails.
        qWarning() << "The capture permissions could not be asked:" << error.what();
    }
}

}  // namespace

// What a press reads once at its start, so that it can go on after the panel has gone.
struct CameraAction::Capture {
    // Shared ownership keeps the answer list alive until a save that outlasts the panel has
    // appended to it.
    std::shared_ptr<OvJsonWidgetRegistry> registry;
    QString key;
    // Not owned. Entries are added only after the camera has been awaited, so the list has to
    // outlive a capture in progress, not just the press.
    PendingSaveList* saves = nullptr;
    std::optional<Position> position;
    std::optional<double> heading;
    DeviceOrientation orientation = DeviceOrientation::portraitUp;
};

// inputs_ is declared before recoding_ and is therefore already filled when the controller is
// asked. A panel built while its camera is recording starts in the recording state, so its first
// press stops the recording.
CameraAction::CameraAction(Inputs inputs, std::shared_ptr<const EngineTheme> theme, QWidget* parent)
    : QWidget(parent),
      inputs_(std::move(inputs)),
      theme_(theme ? std::move(theme) : std::make_shared<const EngineTheme>()),
      recoding_(inputs_.cameraController && inputs_.cameraController->isRecording()),
      isSwitched_(cameraSwitched()) {
    setObjectName(QStringLiteral("cameraAction"));
    const EngineTheme::ColorScheme& colours = theme_->colorScheme;
    thumbnail_ = new CaptureThumbnail(colours.primary, panelAccentOf(*theme_), this);
    shutter_ = new ShutterButton({}, this);
    switchButton_ = new RoundIconButton(IconManager::getCameraFlip(),
                                        {.disc = translucent(colours.onSurface),
                                         .icon = colours.surface,
                                         .discSide = kSwitchSide,
                                         .iconSide = 24},
                                        this);
    switchButton_->setObjectName(QStringLiteral("cameraSwitchButton"));
    // The switch keeps its place while hidden, so the shutter does not move.
    QSizePolicy keepPlace = switchButton_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    switchButton_->setSizePolicy(keepPlace);
    connect(shutter_, &QAbstractButton::clicked, this, &CameraAction::pressShutter);
    connect(switchButton_, &QAbstractButton::clicked, this, &CameraAction::pressSwitch);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &CameraAction::applicationStateChanged);
    setAutoFillBackground(true);
    // layOut must come first: it gives a video shutter a solid disc, which showRecording then
    // makes transparent if a recording is already running.
    layOut();
    showRecording();
    initlizeEventSubscriptions();
    // A QCoro task starts at once and runs on after its handle is dropped, so the constructor does
    // not wait for the user's reply.
    static_cast<void>(askCapturePermissions(EngineServices::find<IPermissions>()));
}

CameraAction::~CameraAction() {
    cancelSubscriptions();
}

// A capture in progress holds its own pointer to the camera it began with and finishes on that
// one; the new controller serves the next press.
void CameraAction::setCameraController(std::shared_ptr<CameraController> controller) {
    inputs_.cameraController = std::move(controller);
}

void CameraAction::setWide(bool wide) {
    if (wide == wide_ && box_) {
        return;
    }
    wide_ = wide;
    layOut();
}

// Builds the column or the bar from the same three widgets and sets the colours that depend on the
// shape. It can be called again at each change of shape.
void CameraAction::layOut() {
    // A widget accepts a new layout only when it has none. Deleting the layout leaves the three
    // parts alone, as they are children of the panel.
    delete box_;
    const EngineTheme::ColorScheme& colours = theme_->colorScheme;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, wide_ ? QColor(Qt::transparent) : colours.surface);
    setPalette(palette);
    const QColor shutterColour = wide_ ? colours.surface : panelAccentOf(*theme_);
    shutter_->setLook({.ring = shutterColour,
                       .disc = inputs_.isVideo ? colours.error : shutterColour,
                       .stop = colours.onError});
    if (wide_) {
        box_ = new QVBoxLayout(this);
        box_->setContentsMargins(0, 0, 0, 0);
        for (QWidget* part : {static_cast<QWidget*>(switchButton_), static_cast<QWidget*>(shutter_),
                              static_cast<QWidget*>(thumbnail_)}) {
            // Stretches go only between the parts, so the switch touches the top of the column and
            // the thumbnail its bottom.
            if (part != switchButton_) {
                box_->addStretch(1);
            }
            box_->addWidget(part, 0, Qt::AlignHCenter);
        }
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setFixedSize(kColumnWidth, kColumnHeight);
        return;
    }
    box_ = new QHBoxLayout(this);
    box_->setContentsMargins(0, 0, 0, 0);
    box_->addStretch(1);
    // The order is the reverse of the column's. Equal stretches before, between and after the
    // parts spread them over the whole width.
    for (QWidget* part : {static_cast<QWidget*>(thumbnail_), static_cast<QWidget*>(shutter_),
                          static_cast<QWidget*>(switchButton_)}) {
        box_->addWidget(part, 0, Qt::AlignVCenter);
        box_->addStretch(1);
    }
    // Lifts the fixed size a column may have left behind: the width is free again and only the
    // height stays bound, at 120.
    setMinimumSize(0, kBarHeight);
    setMaximumSize(QWIDGETSIZE_MAX, kBarHeight);
}

// Brings the shutter and the switch in line with recoding_, and so has to follow each change of
// it. A photo shutter keeps the look layOut gave it. The switch is hidden during a recording, so
// the camera cannot be changed from here until it ends.
void CameraAction::showRecording() {
    const EngineTheme::ColorScheme& colours = theme_->colorScheme;
    shutter_->setShowsStop(inputs_.isVideo && recoding_);
    if (inputs_.isVideo) {
        ShutterButton::Look look{.ring = wide_ ? colours.surface : panelAccentOf(*theme_),
                                 .disc = recoding_ ? QColor(Qt::transparent) : colours.error,
                                 .stop = colours.onError};
        shutter_->setLook(look);
    }
    switchButton_->setVisible(!recoding_);
}

// Opens and closes the time in which presses are ignored. The old picture is cleared at the start;
// at the end a new thumbnail is asked for under a higher number, which makes a slower, earlier one
// drop its result.
void CameraAction::setBusy(bool busy) {
    isBusy_ = busy;
    if (busy) {
        thumbnail_->setImage({});
    } else {
        static_cast<void>(showThumbnail(this, ++thumbnailGeneration_));
    }
    emit busyChanged(busy);
}

// Leaving the foreground drops a read in progress and coming back starts a new one. A position
// already stored stays in use meanwhile.
void CameraAction::applicationStateChanged(Qt::ApplicationState state) {
    if (state == Qt::ApplicationInactive) {
        cancelSubscriptions();
    } else if (state == Qt::ApplicationActive) {
        initlizeEventSubscriptions();
    }
}

// The raised number belongs to this read. If read 1 is still open when the application goes
// inactive (2) and active again (3), its late answer carries 1, not 3, and is ignored.
void CameraAction::initlizeEventSubscriptions() {
    static_cast<void>(readLastPosition(this, ++subscription_));
}

void CameraAction::cancelSubscriptions() {
    // A position still being read is dropped when it comes.
    ++subscription_;
}

QCoro::Task<void> CameraAction::readLastPosition(QPointer<CameraAction> self, int subscription) {
    const std::shared_ptr<IGeolocation> geolocation = EngineServices::find<IGeolocation>();
    if (!geolocation) {
        co_return;
    }
    std::optional<Position> position;
    try {
        position = co_await geolocation->getLastKnownPosition();
    } catch (const std::exception& error) {
        qWarning() << "The last known position could not be read:" << error.what();
        co_return;
    }
    // An empty answer leaves the position of an earlier read in place.
    if (self && self->subscription_ == subscription && position) {
        self->lastPosition_ = position;
    }
}

// Dropping presses while busy keeps two captures from overlapping, and dropping them without a
// camera lets the coroutines below use the controller without a check.
void CameraAction::pressShutter() {
    if (isBusy_ || !inputs_.cameraController) {
        return;
    }
    if (inputs_.isVideo) {
        static_cast<void>(takeVideoButton(this));
    } else {
        static_cast<void>(takePhotoButton(this));
    }
}

void CameraAction::pressSwitch() {
    if (isBusy_) {
        return;
    }
    isSwitched_ = !isSwitched_;
    if (inputs_.cameraSwitchNotifier) {
        inputs_.cameraSwitchNotifier->setValue(isSwitched_);
    }
    // The constructor takes its starting side from this same value.
    cameraSwitched() = isSwitched_;
}

// The order of the values must match the fields of Capture. shared_from_this requires that the
// registry is already owned by a shared_ptr; otherwise it throws.
CameraAction::Capture CameraAction::captureInputs() const {
    OvJsonWidgetRegistry& registry = inputs_.registryField.registry();
    return {registry.shared_from_this(),
            inputs_.registryField.fieldId(),
            inputs_.saveFeatures,
            lastPosition_,
            heading_,
            deviceOrientation_};
}

void CameraAction::showErrorDialog(const QString& failure) {
    PageHost* host = PageHost::of(this);
    // Without a page host to show a dialog, the failure goes to the log only.
    if (!host) {
        qWarning().noquote() << "Error:" << failure;
        return;
    }
    host->showDialog(new AlertDialogCard(
        {.title = QStringLiteral("Error"), .content = failure, .actions = {QStringLiteral("OK")}},
        *theme_));
}

// Until the first co_await the code runs inside pressShutter, so self is certainly alive and is
// used unchecked. After that only camera and capture can be relied on, and self is tested each
// time.
QCoro::Task<void> CameraAction::takePhotoButton(QPointer<CameraAction> self) {
    const std::shared_ptr<CameraController> camera = self->inputs_.cameraController;
    const Capture capture = self->captureInputs();
    // Forgets the previous photo, so that when the camera fails the closing setBusy finds nothing
    // to draw and the thumbnail stays empty.
    self->lastPhoto_.reset();
    self->setBusy(true);
    std::optional<QString> failure;
    try {
        const QString picture = co_await camera->takePicture();
        // Pairs the device orientation stored at the press with the camera that took the picture,
        // not with one set since.
        const int orientation = exifOrientation(capture.orientation, camera->description());
        const DateTime now = capture.registry->clock()();
        const QString jobId = QString::number(capture.registry->jobId());
        const PhotoItem item =
            co_await PhotoItem::fromCameraImage(now, capture.registry->filePathManager(), jobId);
        if (self) {
            self->lastPhoto_ = item;
        }
        const SaveMediaArguments arguments{picture, item.path(), capture.position, capture.heading,
                                           orientation};
        // The entry is added before the save starts and completed on both paths, with kDone or
        // with the error's text. The list thus learns the outcome even when the panel has gone and
        // no dialog can appear.
        PendingSaveList::Entry entry = capture.saves->add();
        try {
            const MediaSavingServices services = MediaSavingServices::fromEngine();
            co_await saveImageToDeviceGalleryAndApp(arguments, services);
            appendOrDiscardCapture(*capture.registry, capture.key, item);
            entry.complete(PendingSaveList::kDone);
        } catch (const std::exception& error) {
            entry.complete(QString::fromUtf8(error.what()));
            // Thrown on so that the outer handler also keeps the text for the dialog.
            throw;
        }
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        self->showErrorDialog(*failure);
    }
    self->setBusy(false);
}

// One button does both jobs, and recoding_ decides which. Busy covers only the start or the stop,
// not the recording between them; otherwise the second press, which ends it, would be ignored.
QCoro::Task<void> CameraAction::takeVideoButton(QPointer<CameraAction> self) {
    const std::shared_ptr<CameraController> camera = self->inputs_.cameraController;
    self->lastVideo_.reset();
    self->setBusy(true);
    if (!self->recoding_) {
        co_await startRecording(self, camera);
    } else {
        co_await stopAndSaveRecording(self, camera);
    }
    if (self) {
        self->setBusy(false);
    }
}

QCoro::Task<void> CameraAction::startRecording(QPointer<CameraAction> self,
                                               std::shared_ptr<CameraController> camera) {
    // Set before the first await, so isRecording() is already true while the camera is starting; a
    // failed start takes it back below.
    self->recoding_ = true;
    // A try of its own, so a camera that refuses these modes still records. If the exposure call
    // fails, the focus call is skipped.
    try {
        co_await camera->setExposureMode(CameraExposureMode::automatic);
        co_await camera->setFocusMode(CameraFocusMode::automatic);
    } catch (const std::exception&) {
        // The camera keeps its own exposure and focus.
    }
    std::optional<QString> failure;
    try {
        // The still has to be taken before the recording starts; stopAndSaveRecording later hands
        // it over as the video's thumbnail. If it fails, the recording is not started either.
        const QString still = co_await camera->takePicture();
        if (self) {
            self->videoStill_ = still;
        }
        co_await camera->startVideoRecording();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        // Back to false, so that the next press tries to start again and does not try to stop a
        // recording that is not running.
        self->recoding_ = false;
        self->showErrorDialog(*failure);
    } else if (self->inputs_.recordingNotifier) {
        self->inputs_.recordingNotifier->setValue(true);
    }
    self->showRecording();
}

// Ends the recording, then saves and appends the file in the same steps as a photo. It is reached
// without an await in between, so self is still alive for the lines before the first co_await.
QCoro::Task<void> CameraAction::stopAndSaveRecording(QPointer<CameraAction> self,
                                                     std::shared_ptr<CameraController> camera) {
    const Capture capture = self->captureInputs();
    self->recoding_ = false;
    // Copied now because the panel may be gone when it is needed. It is empty if this panel was
    // built during a recording, as only the panel that started one holds its still.
    const std::optional<QString> still = self->videoStill_;
    std::optional<QString> failure;
    try {
        const QString video = co_await camera->stopVideoRecording();
        if (self && self->inputs_.recordingNotifier) {
            // Announced as soon as the camera has stopped, so that listeners do not wait for the
            // save.
            self->inputs_.recordingNotifier->setValue(false);
        }
        const DateTime now = capture.registry->clock()();
        const QString jobId = QString::number(capture.registry->jobId());
        const std::shared_ptr<IFilePathManager> manager = capture.registry->filePathManager();
        const VideoItem item = co_await VideoItem::fromCameraVideo(now, manager, jobId);
        if (self) {
            self->lastVideo_ = item;
        }
        PendingSaveList::Entry entry = capture.saves->add();
        try {
            const MediaPathGuard guard = co_await MediaPathGuard::forJob(manager, jobId);
            item.setThumbnailPath(still, guard);
            // Locals, not temporaries: the arguments of a coroutine are kept by copy.
            const SaveMediaArguments arguments{video, item.path(), {}, {}, 0};
            const MediaSavingServices services = MediaSavingServices::fromEngine();
            co_await saveVideoToDeviceGalleryAndApp(arguments, services);
            appendOrDiscardCapture(*capture.registry, capture.key, item);
            entry.complete(PendingSaveList::kDone);
        } catch (const std::exception& error) {
            entry.complete(QString::fromUtf8(error.what()));
            throw;
        }
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!self) {
        co_return;
    }
    // Covers a stop that failed before the first announcement. After a successful one the value is
    // already false, and the notifier stays silent.
    if (self->inputs_.recordingNotifier) {
        self->inputs_.recordingNotifier->setValue(false);
    }
    self->showRecording();
    if (failure) {
        self->showErrorDialog(*failure);
    }
}

// Draws the last capture off to the side and puts it in place only if it is still wanted. With no
// capture it returns at once, leaving the thumbnail as setBusy cleared it.
QCoro::Task<void> CameraAction::showThumbnail(QPointer<CameraAction> self, int generation) {
    // Copies, since both are used after an await, when the panel's own members may no longer
    // exist.
    const std::optional<PhotoItem> photo = self->lastPhoto_;
    const std::optional<VideoItem> video = self->lastVideo_;
    if (!photo && !video) {
        co_return;
    }
    const OvJsonWidgetRegistry& registry = self->inputs_.registryField.registry();
    const std::shared_ptr<IFilePathManager> manager = registry.filePathManager();
    const QString jobId = QString::number(registry.jobId());
    QImage image;
    try {
        const MediaPathGuard guard = co_await MediaPathGuard::forJob(manager, jobId);
        if (photo) {
            image = photo->createThumbnailWidget(CaptureThumbnail::kSide, guard).render();
        } else {
            const ImageView view = co_await video->createThumbnailWidget(
                CaptureThumbnail::kSide, guard, EngineServices::find<IVideoThumbnailService>(),
                EngineServices::find<IVideoFrameGrabber>());
            image = view.render();
        }
    } catch (const std::exception& error) {
        qWarning() << "The capture's thumbnail could not be shown:" << error.what();
    }
    // The image is used only if the panel lives, no later thumbnail was asked for and no new
    // capture has begun. If number 4 is still rendering when number 5 is requested, 4 is dropped
    // here.
    if (self && self->thumbnailGeneration_ == generation && !self->isBusy_) {
        self->thumbnail_->setImage(image);
    }
}

}  // namespace quillmere
