#include "quillmere/src/element_widgets/photo_question/photo_question_widget.h"

#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "quillmere/i_file_path_manager.h"
#include "quillmere/src/custom_widgets/file_dialog_picker.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/custom_widgets/media/display_photo_screen.h"
#include "quillmere/src/custom_widgets/media/media_file_upload.h"
#include "quillmere/src/custom_widgets/media/take_photo_screen.h"
#include "quillmere/src/element_widgets/photo_question/photo_camera_button.h"
#include "quillmere/src/element_widgets/photo_question/photo_question_body.h"
#include "quillmere/src/element_widgets/photo_question/photo_thumbnail_row.h"
#include "quillmere/src/element_widgets/photo_question/photo_upload_box.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace quillmere {

namespace {

// The answer map of an uploaded photo: a new file of the job's photo folder.
[[nodiscard]] QCoro::Task<ValueMap> newUploadedPhoto(
    DateTime createdDate, std::shared_ptr<IFilePathManager> filePathManager, QString jobId) {
    const PhotoItem photo =
        co_await PhotoItem::fromCameraImage(createdDate, std::move(filePathManager), jobId);
    co_return photo.toJson();
}

}  // namespace

PhotoQuestionWidget::~PhotoQuestionWidget() = default;

std::vector<PhotoItem> PhotoQuestionWidget::sortedPhotos(const Value& value) {
    std::vector<PhotoItem> photos;
    const ValueList* list = value.asList();
    if (!list) {
        return photos;
    }
    for (const Value& entry : *list) {
        const ValueMap* map = entry.asMap();
        if (!map) {
            continue;
        }
        try {
            photos.push_back(PhotoItem::fromJson(*map));
        } catch (const std::exception&) {
            // A map of the wrong shape is no photo to show.
        }
    }
    std::stable_sort(photos.begin(), photos.end(),
                     [](const PhotoItem& left, const PhotoItem& right) {
                         return left.createdDate().isAfter(right.createdDate());
                     });
    return photos;
}

int PhotoQuestionWidget::photoCount(const Value& value) {
    const ValueList* list = value.asList();
    return list ? static_cast<int>(list->size()) : 0;
}

PhotoQuestionBody* PhotoQuestionWidget::body() const {
    QWidget* shown = formField() ? formField()->content() : (frame() ? frame()->field() : nullptr);
    return qobject_cast<PhotoQuestionBody*>(shown);
}

PhotoUploadBox* PhotoQuestionWidget::uploadBox() const {
    PhotoQuestionBody* shown = body();
    return shown ? shown->uploadBox() : nullptr;
}

PhotoCameraButton* PhotoQuestionWidget::cameraButton() const {
    PhotoQuestionBody* shown = body();
    return shown ? shown->cameraButton() : nullptr;
}

InputDecorator* PhotoQuestionWidget::inputDecorator() const {
    PhotoQuestionBody* shown = body();
    return shown ? shown->decorator() : nullptr;
}

void PhotoQuestionWidget::setUp() {
    InputQuestionWidgetState::setUp();
    setFocusPolicy(Qt::ClickFocus);
    static_cast<void>(loadGuard(this));
}

QCoro::Task<void> PhotoQuestionWidget::loadGuard(QPointer<PhotoQuestionWidget> self) {
    std::shared_ptr<OvJsonWidgetRegistry> registry = self->registry().shared_from_this();
    MediaPathGuard guard{QString()};
    try {
        guard = co_await MediaPathGuard::forJob(registry->filePathManager(),
                                                QString::number(registry->jobId()));
    } catch (const std::exception&) {
        // Without a job or its folders no photo file may be read.
    }
    if (!self) {
        co_return;
    }
    self->guard_ = std::move(guard);
    self->requestRefresh();
}

QWidget* PhotoQuestionWidget::buildInputQuestion(QWidget* current,
                                                 RegistryFormField<Value>* field) {
    auto* shown = qobject_cast<PhotoQuestionBody*>(current);
    if (!shown) {
        shown = new PhotoQuestionBody(this);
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
    shown->uploadBox()->configure(context(), theme, photoCount(value_.value_or(Value())), readOnly);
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

void PhotoQuestionWidget::buildThumbnailWidget(PhotoQuestionBody& shown) {
    if (photoCount(value_.value_or(Value())) == 0) {
        clearThumbnail();
        return;
    }
    if (row_) {
        if (shown.row() != row_) {
            shown.setRow(row_);
        }
        return;
    }
    // Built once the form has laid itself out: a refresh can lay the body out anew meanwhile.
    if (guard_ && !rowPending_) {
        rowPending_ = true;
        QTimer::singleShot(0, this, &PhotoQuestionWidget::buildPendingRow);
    }
}

void PhotoQuestionWidget::rebuildUnseenRow() {
    const double width = availableWidth();
    if (row_ && !rowSeen_ && width > 0 && qRound(row_->width()) != qRound(width)) {
        refreshThumbnail(width);
    }
}

void PhotoQuestionWidget::buildPendingRow() {
    rowPending_ = false;
    const double width = availableWidth();
    if (!row_ && width > 0 && photoCount(value_.value_or(Value())) > 0) {
        refreshThumbnail(width);
    }
}

double PhotoQuestionWidget::availableWidth() const {
    PhotoQuestionBody* shown = body();
    // Before it is shown the body has no width of its own: the row waits for its first resize.
    if (!shown || !shown->isVisible() || !shown->testAttribute(Qt::WA_Resized)) {
        return 0;
    }
    return shown->width();
}

void PhotoQuestionWidget::refreshThumbnail(double width) {
    PhotoQuestionBody* shown = body();
    if (!shown) {
        return;
    }
    const std::vector<PhotoItem> photos = sortedPhotos(registry().getValue(fullId()));
    auto* row = new PhotoThumbnailRow(photos, width, guard_.value_or(MediaPathGuard(QString())),
                                      context().theme());
    connect(row, &PhotoThumbnailRow::photoTapped, this,
            [this](int index) { static_cast<void>(displayPhoto(index)); });
    shown->setRow(row);
    row_ = row;
    rowSeen_ = false;
}

void PhotoQuestionWidget::clearThumbnail() {
    if (PhotoQuestionBody* shown = body()) {
        shown->setRow(nullptr);
    } else if (row_) {
        row_->deleteLater();
    }
    row_ = nullptr;
}

bool PhotoQuestionWidget::eventFilter(QObject* watched, QEvent* event) {
    PhotoQuestionBody* shown = body();
    if (!shown) {
        return InputQuestionWidgetState::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Resize && watched == shown->decorator()->box()) {
        followBoxHeight();
    } else if (event->type() == QEvent::Resize && watched == shown) {
        // The form lays itself out in steps: a row nobody has seen yet takes the final width.
        if (row_ && !rowSeen_ && shown->width() != qRound(row_->width())) {
            refreshThumbnail(shown->width());
        } else if (!row_ && guard_ && !rowPending_ && photoCount(value_.value_or(Value())) > 0) {
            rowPending_ = true;
            QTimer::singleShot(0, this, &PhotoQuestionWidget::buildPendingRow);
        }
    } else if (event->type() == QEvent::Paint && watched == shown && row_ && !rowSeen_) {
        // First drawn at another width than it was built for: built again, once, before the
        // user can tell.
        if (shown->width() != qRound(row_->width())) {
            QTimer::singleShot(0, this, &PhotoQuestionWidget::rebuildUnseenRow);
        } else {
            rowSeen_ = true;
        }
    }
    return InputQuestionWidgetState::eventFilter(watched, event);
}

void PhotoQuestionWidget::followBoxHeight() {
    PhotoQuestionBody* shown = body();
    const double height = shown ? shown->decorator()->box()->height() : 0;
    if (std::abs(height - measuredHeight_) > 1e-10) {
        measuredHeight_ = height;
        requestRefresh();
    }
}

void PhotoQuestionWidget::focusInEvent(QFocusEvent* event) {
    InputQuestionWidgetState::focusInEvent(event);
    focused_ = true;
    requestRefresh();
}

void PhotoQuestionWidget::focusOutEvent(QFocusEvent* event) {
    InputQuestionWidgetState::focusOutEvent(event);
    focused_ = false;
    requestRefresh();
}

void PhotoQuestionWidget::rebuildAfterReturn() {
    clearThumbnail();
    requestRefresh();
}

QCoro::Task<void> PhotoQuestionWidget::openCamera() {
    return runCamera(this);
}

QCoro::Task<void> PhotoQuestionWidget::runCamera(QPointer<PhotoQuestionWidget> self) {
    if (!self || self->widgetIsReadonly()) {
        co_return;
    }
    self->setFocus(Qt::MouseFocusReason);
    PageHost* host = PageHost::of(self);
    if (!host) {
        co_return;
    }
    co_await host->pushAndWait(
        new TakePhotoScreen(self->registryField(), self->context().sharedTheme()));
    if (self) {
        self->rebuildAfterReturn();
    }
}

QCoro::Task<void> PhotoQuestionWidget::upload() {
    return runUpload(this);
}

QCoro::Task<void> PhotoQuestionWidget::runUpload(QPointer<PhotoQuestionWidget> self) {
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
        .extensions = kImageExtensions,
        .newItem = &newUploadedPhoto,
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

QCoro::Task<void> PhotoQuestionWidget::displayPhoto(int index) {
    return runViewer(this, index);
}

QCoro::Task<void> PhotoQuestionWidget::runViewer(QPointer<PhotoQuestionWidget> self, int index) {
    PageHost* host = self ? PageHost::of(self) : nullptr;
    if (!host) {
        co_return;
    }
    std::vector<PhotoItem> photos = sortedPhotos(self->registry().getValue(self->fullId()));
    if (photos.empty()) {
        co_return;
    }
    const int shown = std::clamp(index, 0, static_cast<int>(photos.size()) - 1);
    auto* screen = new DisplayPhotoScreen(
        DisplayPhotoScreen::Fields{
            .photos = std::move(photos),
            .index = shown,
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
