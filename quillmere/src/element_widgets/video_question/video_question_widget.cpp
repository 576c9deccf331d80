#include "quillmere/src/element_widgets/video_question/video_question_widget.h"

#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "quillmere/i_file_path_manager.h"
#include "quillmere/src/core/i_video_frame_grabber.h"
#include "quillmere/src/core/i_video_thumbnail_service.h"
#include "quillmere/src/core/unsafe_media_path_exception.h"
#include "quillmere/src/custom_widgets/file_dialog_picker.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/custom_widgets/media/display_video_screen.h"
#include "quillmere/src/custom_widgets/media/media_file_upload.h"
#include "quillmere/src/custom_widgets/media/take_video_screen.h"
#include "quillmere/src/element_widgets/photo_question/photo_camera_button.h"
#include "quillmere/src/element_widgets/photo_question/photo_question_body.h"
#include "quillmere/src/element_widgets/photo_question/photo_upload_box.h"
#include "quillmere/src/element_widgets/video_question/video_thumbnail_area.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace quillmere {

namespace {

// The answer map of an uploaded video: a new ".mp4" file of the job's video folder, whatever
// the chosen file's own format.
[[nodiscard]] QCoro::Task<ValueMap> newUploadedVideo(
    DateTime createdDate, std::shared_ptr<IFilePathManager> filePathManager, QString jobId) {
    const VideoItem video =
        co_await VideoItem::fromCameraVideo(createdDate, std::move(filePathManager), jobId);
    co_return video.toJson();
}

bool videoInsideFolder(const VideoItem& video, const MediaPathGuard& guard) {
    try {
        guard.check(video.path());
        guard.check(video.thumbnailPath());
        return true;
    } catch (const UnsafeMediaPathException&) {
        return false;
    }
}

}  // namespace

VideoQuestionWidget::~VideoQuestionWidget() = default;

std::vector<VideoItem> VideoQuestionWidget::sortedVideos(const Value& value,
                                                         const MediaPathGuard& guard) {
    std::vector<VideoItem> videos;
    const ValueList* list = value.asList();
    if (!list) {
        return videos;
    }
    for (const Value& entry : *list) {
        const ValueMap* map = entry.asMap();
        if (!map) {
            continue;
        }
        try {
            VideoItem video = VideoItem::fromJson(*map);
            if (videoInsideFolder(video, guard)) {
                videos.push_back(std::move(video));
            }
        } catch (const std::exception&) {
            // A map of the wrong shape is no video to show.
        }
    }
    std::stable_sort(videos.begin(), videos.end(),
                     [](const VideoItem& left, const VideoItem& right) {
                         return left.createdDate().isAfter(right.createdDate());
                     });
    return videos;
}

int VideoQuestionWidget::videoCount(const Value& value) {
    const ValueList* list = value.asList();
    return list ? static_cast<int>(list->size()) : 0;
}

PhotoQuestionBody* VideoQuestionWidget::body() const {
    QWidget* shown = formField() ? formField()->content() : (frame() ? frame()->field() : nullptr);
    return qobject_cast<PhotoQuestionBody*>(shown);
}

PhotoUploadBox* VideoQuestionWidget::uploadBox() const {
    PhotoQuestionBody* shown = body();
    return shown ? shown->uploadBox() : nullptr;
}

PhotoCameraButton* VideoQuestionWidget::captureButton() const {
    PhotoQuestionBody* shown = body();
    return shown ? shown->cameraButton() : nullptr;
}

InputDecorator* VideoQuestionWidget::inputDecorator() const {
    PhotoQuestionBody* shown = body();
    return shown ? shown->decorator() : nullptr;
}

void VideoQuestionWidget::setUp() {
    InputQuestionWidgetState::setUp();
    setFocusPolicy(Qt::ClickFocus);
    static_cast<void>(loadGuard(this));
}

QCoro::Task<void> VideoQuestionWidget::loadGuard(QPointer<VideoQuestionWidget> self) {
    std::shared_ptr<OvJsonWidgetRegistry> registry = self->registry().shared_from_this();
    MediaPathGuard guard{QString()};
    try {
        guard = co_await MediaPathGuard::forJob(registry->filePathManager(),
                                                QString::number(registry->jobId()));
    } catch (const std::exception&) {
        // Without a job or its folders no video file may be read.
    }
    if (!self) {
        co_return;
    }
    self->guard_ = std::move(guard);
    self->requestRefresh();
}

QWidget* VideoQuestionWidget::buildInputQuestion(QWidget* current,
                                                 RegistryFormField<Value>* field) {
    auto* shown = qobject_cast<PhotoQuestionBody*>(current);
    if (!shown) {
        shown = new PhotoQuestionBody(this);
        shown->setObjectName(QStringLiteral("videoQuestionBody"));
        shown->cameraButton()->setGlyph(PhotoCameraButton::Glyph::videoCapture);
        connect(shown->uploadBox(), &PhotoUploadBox::uploadTapped, this,
                [this] { static_cast<void>(upload()); });
        connect(shown->cameraButton(), &PhotoCameraButton::tapped, this,
                [this] { static_cast<void>(openCamera()); });
        shown->installEventFilter(this);
        shown->decorator()->box()->installEventFilter(this);
        shown->decorator()->box()->setCursor(Qt::PointingHandCursor);
    }
    const bool readOnly = widgetIsReadonly();
    const EngineTheme& theme = context().theme();
    const std::optional<QString> shownError = field ? field->errorText() : std::nullopt;
    shown->uploadBox()->configure(context(), theme, videoCount(value_.value_or(Value())), readOnly);
    InputDecoration decoration = decoration_.value_or(InputDecoration());
    decoration.errorText = shownError;
    shown->decorator()->setFocused(focused_);
    shown->decorator()->setDecoration(decoration, theme);
    shown->cameraButton()->configure(context(), theme, measuredHeight_, readOnly,
                                     errorText().has_value() || shownError.has_value());
    shown->setCameraPadding(shownError ? qRound(kErrorPadding) : 0);
    buildThumbnailWidget(*shown);
    return shown;
}

void VideoQuestionWidget::buildThumbnailWidget(PhotoQuestionBody& shown) {
    const Value stored = value_.value_or(Value());
    if (videoCount(stored) == 0 || !guard_) {
        clearThumbnail();
        return;
    }
    // Before it is shown the body has no width of its own: the area waits for its first resize.
    if (!shown.isVisible() || !shown.testAttribute(Qt::WA_Resized)) {
        return;
    }
    const double width = shown.width();
    const std::vector<VideoItem> videos = sortedVideos(stored, *guard_);
    const bool same = area_ && qRound(area_->width()) == qRound(width)
                      && std::ranges::equal(area_->videos(), videos,
                                            [](const VideoItem& left, const VideoItem& right) {
                                                return left.path() == right.path();
                                            });
    if (!same) {
        refreshThumbnail(width);
    } else if (shown.row() != area_) {
        shown.setRow(area_);
    }
}

void VideoQuestionWidget::refreshThumbnail(double width) {
    PhotoQuestionBody* shown = body();
    if (!shown) {
        return;
    }
    const MediaPathGuard guard = guard_.value_or(MediaPathGuard(QString()));
    auto* area = new VideoThumbnailArea(
        sortedVideos(registry().getValue(fullId()), guard), width, guard,
        VideoThumbnailArea::Services{EngineServices::find<IVideoThumbnailService>(),
                                     EngineServices::find<IVideoFrameGrabber>()});
    connect(area, &VideoThumbnailArea::videoTapped, this, [this, area](int index) {
        if (index >= 0 && index < static_cast<int>(area->videos().size())) {
            static_cast<void>(displayVideo(area->videos()[index]));
        }
    });
    shown->setRow(area);
    area_ = area;
}

void VideoQuestionWidget::clearThumbnail() {
    if (PhotoQuestionBody* shown = body()) {
        shown->setRow(nullptr);
    } else if (area_) {
        area_->deleteLater();
    }
    area_ = nullptr;
}

bool VideoQuestionWidget::eventFilter(QObject* watched, QEvent* event) {
    PhotoQuestionBody* shown = body();
    if (shown && event->type() == QEvent::Resize && watched == shown->decorator()->box()) {
        followBoxHeight();
    } else if (shown && watched == shown
               && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        // The body may be sized while hidden: the thumbnails wait for it to show at its width.
        QTimer::singleShot(0, this, [this] {
            if (PhotoQuestionBody* laidOut = body()) {
                buildThumbnailWidget(*laidOut);
            }
        });
    }
    return InputQuestionWidgetState::eventFilter(watched, event);
}

void VideoQuestionWidget::followBoxHeight() {
    PhotoQuestionBody* shown = body();
    const double height = shown ? shown->decorator()->box()->height() : 0;
    if (std::abs(height - measuredHeight_) > 1e-10) {
        measuredHeight_ = height;
        requestRefresh();
    }
}

void VideoQuestionWidget::focusInEvent(QFocusEvent* event) {
    InputQuestionWidgetState::focusInEvent(event);
    focused_ = true;
    requestRefresh();
}

void VideoQuestionWidget::focusOutEvent(QFocusEvent* event) {
    InputQuestionWidgetState::focusOutEvent(event);
    focused_ = false;
    requestRefresh();
}

void VideoQuestionWidget::rebuildAfterReturn() {
    clearThumbnail();
    requestRefresh();
}

QCoro::Task<void> VideoQuestionWidget::openCamera() {
    return runCamera(this);
}

QCoro::Task<void> VideoQuestionWidget::runCamera(QPointer<VideoQuestionWidget> self) {
    if (!self || self->widgetIsReadonly()) {
        co_return;
    }
    self->setFocus(Qt::MouseFocusReason);
    PageHost* host = PageHost::of(self);
    if (!host) {
        co_return;
    }
    co_await host->pushAndWait(
        new TakeVideoScreen(self->registryField(), self->context().sharedTheme()));
    if (self) {
        self->rebuildAfterReturn();
    }
}

QCoro::Task<void> VideoQuestionWidget::upload() {
    return runUpload(this);
}

QCoro::Task<void> VideoQuestionWidget::runUpload(QPointer<VideoQuestionWidget> self) {
    if (!self || self->widgetIsReadonly()) {
        co_return;
    }
    self->setFocus(Qt::MouseFocusReason);
    std::shared_ptr<IFilePicker> picker = EngineServices::find<IFilePicker>();
    if (!picker) {
        picker = std::make_shared<FileDialogPicker>();
    }
    MediaFileUpload::Request request{
        .registry = self->registry().shared_from_this(),
        .key = self->fullId(),
        .extensions = kVideoExtensions,
        .newItem = &newUploadedVideo,
        .theme = self->context().sharedTheme(),
        .onCopied =
            [self] {
                if (self) {
                    self->rebuildAfterReturn();
                }
            },
    };
    const std::optional<MediaFileUpload::Outcome> outcome =
        co_await MediaFileUpload::run(self.data(), std::move(picker), std::move(request));
    if (self && outcome) {
        emit self->uploadFinished(outcome->added);
    }
}

QCoro::Task<void> VideoQuestionWidget::displayVideo(VideoItem video) {
    return runViewer(this, std::move(video));
}

QCoro::Task<void> VideoQuestionWidget::runViewer(QPointer<VideoQuestionWidget> self,
                                                 VideoItem video) {
    PageHost* host = self ? PageHost::of(self) : nullptr;
    if (!host) {
        co_return;
    }
    auto* screen = new DisplayVideoScreen(
        DisplayVideoScreen::Fields{
            .video = std::move(video),
            .readOnly = self->widgetIsReadonly(),
            .guard = self->guard_.value_or(MediaPathGuard(QString())),
        },
        self->registryField(), self->context().sharedTheme());
    co_await host->pushAndWait(screen);
    if (self) {
        self->rebuildAfterReturn();
    }
}

}  // namespace quillmere
