/*
 * Carries what questions with a list of media files share: the body with upload box and camera
 * button, focus, thumbnails and the two ways to add files. State changes end in requestRefresh,
 * and buildInputQuestion then configures the existing body from the present state. The coroutines
 * are static and take a QPointer, which they test before touching the widget after a wait. A
 * closed camera page or a copied upload drops the thumbnails first, so the next build starts
 * without the old ones.
 */
#include "quillmere/src/element_widgets/media_question/media_question_widget.h"

#include <QEvent>
#include <cmath>

#include "quillmere/src/custom_widgets/file_dialog_picker.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/element_widgets/photo_question/photo_camera_button.h"
#include "quillmere/src/element_widgets/photo_question/photo_question_body.h"
#include "quillmere/src/element_widgets/photo_question/photo_upload_box.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace quillmere {

MediaQuestionWidget::~MediaQuestionWidget() = default;

// A value that is not a list counts as 0.
int MediaQuestionWidget::mediaCount(const Value& value) {
    const ValueList* list = value.asList();
    return list ? static_cast<int>(list->size()) : 0;
}

// The accessors below go through this one and so give null until a body is shown.
PhotoQuestionBody* MediaQuestionWidget::body() const {
    QWidget* shown = formField() ? formField()->content() : (frame() ? frame()->field() : nullptr);
    return qobject_cast<PhotoQuestionBody*>(shown);
}

PhotoUploadBox* MediaQuestionWidget::uploadBox() const {
    PhotoQuestionBody* shown = body();
    return shown ? shown->uploadBox() : nullptr;
}

PhotoCameraButton* MediaQuestionWidget::bodyCameraButton() const {
    PhotoQuestionBody* shown = body();
    return shown ? shown->cameraButton() : nullptr;
}

InputDecorator* MediaQuestionWidget::inputDecorator() const {
    PhotoQuestionBody* shown = body();
    return shown ? shown->decorator() : nullptr;
}

void MediaQuestionWidget::setUp() {
    InputQuestionWidgetState::setUp();
    // With this policy a click gives the question focus, while the Tab key passes it by.
    setFocusPolicy(Qt::ClickFocus);
    static_cast<void>(loadGuard(this));
}

QCoro::Task<void> MediaQuestionWidget::loadGuard(QPointer<MediaQuestionWidget> self) {
    // setUp calls this directly and a QCoro task runs at once up to its first wait, so self is
    // still set here. The shared pointer keeps the registry alive over the wait even if the widget
    // goes.
    std::shared_ptr<OvJsonWidgetRegistry> registry = self->registry().shared_from_this();
    MediaPathGuard guard{QString()};
    try {
        guard = co_await MediaPathGuard::forJob(registry->filePathManager(),
                                                QString::number(registry->jobId()));
    } catch (const std::exception&) {
        // Without a job or its folders no media file may be read.
    }
    if (!self) {
        co_return;
    }
    self->guard_ = std::move(guard);
    // The body may have been built before the guard arrived, so another build has to follow.
    self->requestRefresh();
}

QWidget* MediaQuestionWidget::buildInputQuestion(QWidget* current,
                                                 RegistryFormField<Value>* field) {
    auto* shown = qobject_cast<PhotoQuestionBody*>(current);
    if (!shown) {
        shown = new PhotoQuestionBody(this);
        prepareNewBody(*shown);
        // Connections and filters are made once for each new body; repeated on every refresh, they
        // would start several uploads at one tap.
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
    shown->uploadBox()->configure(context(), theme, mediaCount(value_.value_or(Value())), readOnly);
    // Works on a copy, so the error text of one build does not stay in decoration_.
    InputDecoration decoration = decoration_.value_or(InputDecoration());
    decoration.errorText = shownError;
    shown->decorator()->setFocused(focused_);
    shown->decorator()->setDecoration(decoration, theme);
    // measuredHeight_ comes from the box's last resize, so the button follows a new box height one
    // refresh later.
    shown->cameraButton()->configure(context(), theme, measuredHeight_, readOnly,
                                     errorText().has_value() || shownError.has_value());
    shown->setCameraPadding(shownError ? qRound(kErrorPadding) : 0);
    buildThumbnailWidget(*shown);
    return shown;
}

void MediaQuestionWidget::setThumbnails(PhotoQuestionBody& shown, QWidget* thumbnails) {
    shown.setRow(thumbnails);
    thumbnails_ = thumbnails;
}

void MediaQuestionWidget::clearThumbnail() {
    if (PhotoQuestionBody* shown = body()) {
        shown->setRow(nullptr);
    } else if (thumbnails_) {
        // Without a body there is no row to empty, so the thumbnails are deleted directly, through
        // the event loop in case one of their own handlers is still running.
        thumbnails_->deleteLater();
    }
    thumbnails_ = nullptr;
}

bool MediaQuestionWidget::eventFilter(QObject* watched, QEvent* event) {
    PhotoQuestionBody* shown = body();
    if (shown && event->type() == QEvent::Resize && watched == shown->decorator()->box()) {
        followBoxHeight();
    } else if (shown && watched == shown) {
        bodyEvent(*shown, event);
    }
    // Watching does not consume the event: it goes on to the base class, whose answer is returned.
    return InputQuestionWidgetState::eventFilter(watched, event);
}

void MediaQuestionWidget::followBoxHeight() {
    PhotoQuestionBody* shown = body();
    const double height = shown ? shown->decorator()->box()->height() : 0;
    // Only a changed height asks for a refresh, which ends the circle of refresh, layout and
    // resize: going from 120 to 144 stores 144 and refreshes, and another resize event at 144 does
    // nothing.
    if (std::abs(height - measuredHeight_) > 1e-10) {
        measuredHeight_ = height;
        requestRefresh();
    }
}

void MediaQuestionWidget::focusInEvent(QFocusEvent* event) {
    InputQuestionWidgetState::focusInEvent(event);
    focused_ = true;
    requestRefresh();
}

void MediaQuestionWidget::focusOutEvent(QFocusEvent* event) {
    InputQuestionWidgetState::focusOutEvent(event);
    focused_ = false;
    requestRefresh();
}

void MediaQuestionWidget::rebuildAfterReturn() {
    clearThumbnail();
    requestRefresh();
}

// The host must not be null; runCamera checks it before the call. The widget may be destroyed
// while the page is open, hence the test after the wait.
QCoro::Task<void> MediaQuestionWidget::showPageThenRebuild(QPointer<MediaQuestionWidget> self,
                                                           PageHost* host, QWidget* page) {
    co_await host->pushAndWait(page);
    if (self) {
        self->rebuildAfterReturn();
    }
}

QCoro::Task<void> MediaQuestionWidget::openCamera() {
    return runCamera(this);
}

QCoro::Task<void> MediaQuestionWidget::runCamera(QPointer<MediaQuestionWidget> self) {
    // Read-only is asked when the action starts, not taken from the last build.
    if (!self || self->widgetIsReadonly()) {
        co_return;
    }
    self->setFocus(Qt::MouseFocusReason);
    // The host is looked up before newCameraScreen is called, so no page is created that nothing
    // could show.
    PageHost* host = PageHost::of(self);
    if (!host) {
        co_return;
    }
    co_await showPageThenRebuild(self, host, self->newCameraScreen());
}

QCoro::Task<void> MediaQuestionWidget::upload() {
    return runUpload(this);
}

QCoro::Task<void> MediaQuestionWidget::runUpload(QPointer<MediaQuestionWidget> self) {
    if (!self || self->widgetIsReadonly()) {
        co_return;
    }
    self->setFocus(Qt::MouseFocusReason);
    // A picker registered with the engine services takes precedence; the file dialog serves when
    // there is none.
    std::shared_ptr<IFilePicker> picker = EngineServices::find<IFilePicker>();
    if (!picker) {
        picker = std::make_shared<FileDialogPicker>();
    }
    // Gathered before the wait, while the widget is known to exist. onCopied captures the QPointer
    // rather than this, so a call after the widget is gone does nothing.
    MediaFileUpload::Request request{
        .registry = self->registry().shared_from_this(),
        .key = self->fullId(),
        .extensions = self->uploadExtensions(),
        .newItem = self->uploadedItem(),
        .theme = self->context().sharedTheme(),
        .progressLinger = self->uploadProgressLinger(),
        .onCopied =
            [self] {
                if (self) {
                    self->rebuildAfterReturn();
                }
            },
    };
    const std::optional<MediaFileUpload::Outcome> outcome =
        co_await MediaFileUpload::run(self.data(), std::move(picker), std::move(request));
    // An empty outcome emits nothing, so listeners hear only of runs that gave a result, with the
    // added value it carries.
    if (self && outcome) {
        emit self->uploadFinished(outcome->added);
    }
}

}  // namespace quillmere
