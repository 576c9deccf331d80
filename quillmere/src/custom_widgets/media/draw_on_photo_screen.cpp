/*
 * Lets the user draw on a photo and adds the result to the question's answer as a new JPEG. The
 * photo is checked against the job's media folder, decoded on a worker thread and set as the
 * controller's background. Changes in the controller rebuild the bar, whose Done button starts
 * saveAndClose. That renders, encodes and writes the drawing, appends it to the answer list and
 * pops the page with the new PhotoItem, which open hands to its caller. The flags saving_ and
 * asking_ keep a save and the discard question from overlapping.
 */
#include "quillmere/src/custom_widgets/media/draw_on_photo_screen.h"

#include <QCoroFuture>
#include <QImageReader>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <stdexcept>

#include "quillmere/i_file_path_manager.h"
#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/custom_widgets/media/aspect_ratio_frame.h"
#include "quillmere/src/custom_widgets/media/jpeg_encoder.h"
#include "quillmere/src/custom_widgets/media/media_answer_list.h"
#include "quillmere/src/custom_widgets/media/painting_canvas.h"
#include "quillmere/src/custom_widgets/media/painting_controller.h"
#include "quillmere/src/custom_widgets/media/pen_tools_panel.h"
#include "quillmere/src/custom_widgets/media/save_progress_dialog.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/action_bar.h"
#include "quillmere/src/reusable_widgets/alert_dialog_card.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "quillmere/src/reusable_widgets/small_elevated_button.h"

namespace quillmere {

namespace {

const QString kDrawIconFolder = QStringLiteral("packages/quillmere/assets/icons/");

PaintingController::Settings drawingPen() {
    PaintingController::Settings pen;
    pen.freeStyleColor = DrawOnPhotoScreen::kStrokeColor;
    pen.freeStyleStrokeWidth = DrawOnPhotoScreen::kStrokeWidth;
    pen.scalingEnabled = true;
    return pen;
}

// Upright, as the viewer shows it: the copy carries no orientation tag. An opaque photo comes in
// the format the save draws and encodes in, so that the save neither converts nor copies it.
QImage decodeUprightPhoto(const QString& path) {
    // Runs on a worker thread through QtConcurrent, so it must not touch the screen or a widget. A
    // file that cannot be read gives a null image, which both callers check.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (!image.isNull() && !image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_RGB32);
    }
    return image;
}

// An exception while finding the media folder counts as a no, so the photo is then not read. The
// arguments are taken by value because they must last through the wait.
[[nodiscard]] QCoro::Task<bool> photoMayBeRead(std::shared_ptr<IFilePathManager> manager,
                                               QString jobId, QString path) {
    try {
        const MediaPathGuard guard = co_await MediaPathGuard::forJob(manager, jobId);
        co_return guard.allows(path);
    } catch (const std::exception&) {
        co_return false;
    }
}

// Made outside the coroutines: GCC 12 cannot brace-initialise these inside one.
AlertDialogCard::Fields discardChangesQuestion() {
    return {QStringLiteral("Discard changes?"),
            QStringLiteral("Are you sure you want to discard changes?"),
            {QStringLiteral("Cancel"), QStringLiteral("Discard")}};
}

AlertDialogCard::Fields saveFailureAlert(const QString& failure) {
    return {QStringLiteral("Error"), failure, {QStringLiteral("OK")}};
}

}  // namespace

// The canvas stays hidden and waitingArea_ holds its place until the photo is decoded. The call to
// initBackground comes last because it runs at once up to its first wait, and an early failure
// emits backgroundReady while still inside this constructor.
DrawOnPhotoScreen::DrawOnPhotoScreen(PhotoItem photo, RegistryField field,
                                     std::shared_ptr<const EngineTheme> theme, QWidget* parent)
    : QWidget(parent),
      photo_(std::move(photo)),
      field_(std::move(field)),
      theme_(std::move(theme)),
      controller_(new PaintingController(drawingPen(), this)),
      canvas_(new PaintingCanvas(controller_)),
      tools_(new PenToolsPanel(controller_)),
      column_(new QVBoxLayout(this)),
      barSlot_(column_),
      waitingArea_(new QWidget()),
      renderer_([](PaintingController& controller) { return controller.renderOntoBackground(); }) {
    setObjectName(QStringLiteral("drawOnPhotoScreen"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme_->colorScheme.surface);
    setPalette(palette);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    column_->addWidget(waitingArea_, 1);
    column_->addWidget(tools_);
    canvas_->hide();
    rebuildBar();
    connect(controller_, &PaintingController::changed, this, &DrawOnPhotoScreen::rebuildBar);
    static_cast<void>(initBackground());
}

DrawOnPhotoScreen::~DrawOnPhotoScreen() = default;

QCoro::Task<std::optional<PhotoItem>> DrawOnPhotoScreen::open(
    QWidget* context, PhotoItem photo, RegistryField field,
    std::shared_ptr<const EngineTheme> theme) {
    std::optional<PhotoItem> made;
    PageHost* host = PageHost::of(context);
    if (!host) {
        co_return made;
    }
    auto* screen = new DrawOnPhotoScreen(std::move(photo), std::move(field), std::move(theme));
    const std::any result = co_await host->pushAndWait(screen);
    // The pointer form of any_cast gives null instead of throwing when the result holds no
    // PhotoItem, so made then stays empty.
    if (const auto* copy = std::any_cast<PhotoItem>(&result)) {
        made = *copy;
    }
    co_return made;
}

bool DrawOnPhotoScreen::isDrawingAreaShown() const {
    return drawingArea_ && drawingArea_->isVisible();
}

const std::optional<QImage>& DrawOnPhotoScreen::backgroundImage() const {
    return controller_->background();
}

// Undone strokes still count, as redo can bring them back: after one stroke and one undo, canUndo
// is false but canRedo is true, and closing asks first. Done depends on canUndo alone, so it has
// no action at that point.
bool DrawOnPhotoScreen::hasChanges() const {
    return controller_->canUndo() || controller_->canRedo();
}

// Closes at once when nothing has changed, otherwise asks; an empty answer keeps the page open, as
// Cancel does. The page can go while the question waits, so self is checked before a member is
// used again.
QCoro::Task<void> DrawOnPhotoScreen::checkIfChanges() {
    QPointer<DrawOnPhotoScreen> self(this);
    if (saving_ || asking_) {
        co_return;
    }
    if (!hasChanges()) {
        if (PageHost* host = PageHost::of(this)) {
            host->pop(this);
        }
        co_return;
    }
    asking_ = true;
    const std::optional<QString> answer =
        co_await AlertDialogCard::showAndWait(this, discardChangesQuestion(), *theme_);
    if (!self) {
        co_return;
    }
    asking_ = false;
    if (answer == QStringLiteral("Discard")) {
        if (PageHost* host = PageHost::of(this)) {
            host->pop(this);
        }
    }
}

// Answers true without waiting for the question, since checkIfChanges pops the page itself after a
// Discard.
QCoro::Task<bool> DrawOnPhotoScreen::didPopRoute() {
    static_cast<void>(checkIfChanges());
    co_return true;
}

// With changes, the pop is refused and the question opened here may close the page later. During a
// save checkIfChanges returns at once, so the refusal is all that happens.
bool DrawOnPhotoScreen::mayPop() {
    if (!hasChanges() && !saving_) {
        return true;
    }
    static_cast<void>(checkIfChanges());
    return false;
}

void DrawOnPhotoScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rebuildBar();
}

// Emits backgroundReady once, unless the page is deleted during a wait. A path that is not allowed
// leaves the image null and so ends like a photo that does not decode.
QCoro::Task<void> DrawOnPhotoScreen::initBackground() {
    QPointer<DrawOnPhotoScreen> self(this);
    std::shared_ptr<IFilePathManager> manager;
    QString jobId;
    try {
        manager = field_.registry().filePathManager();
        jobId = QString::number(field_.registry().jobId());
    } catch (const std::exception&) {
        decodingFailed_ = true;
        emit backgroundReady(false);
        co_return;
    }
    const QString path = photo_.path();
    const bool allowed = co_await photoMayBeRead(manager, jobId, path);
    if (!self) {
        co_return;
    }
    QImage image;
    if (allowed) {
        image = co_await QtConcurrent::run(&decodeUprightPhoto, path);
    }
    if (!self) {
        co_return;
    }
    if (image.isNull()) {
        decodingFailed_ = true;
        emit backgroundReady(false);
        co_return;
    }
    showDrawingArea(std::move(image));
    emit backgroundReady(true);
}

// Needs an image that is not null, as its height is the divisor. The ratio is taken before the
// image is moved away, and in floating point: 4000 by 3000 gives about 1.333, where integers would
// give 1.
void DrawOnPhotoScreen::showDrawingArea(QImage image) {
    const double aspectRatio = image.width() / static_cast<double>(image.height());
    controller_->setBackground(std::move(image));
    drawingArea_ = new AspectRatioFrame(canvas_, aspectRatio);
    canvas_->show();
    column_->replaceWidget(waitingArea_, drawingArea_);
    waitingArea_->deleteLater();
    waitingArea_ = nullptr;
    // The frame takes over the stretch the waiting area had, so the photo gets the spare height
    // and the tools do not.
    column_->setStretchFactor(drawingArea_, 1);
    drawingArea_->show();
}

// Makes the bar and its buttons anew on each change or resize, choosing icons and actions from
// canUndo and canRedo. The button pointers therefore hold just until the next call.
void DrawOnPhotoScreen::rebuildBar() {
    const ElementContext context(this, QSizeF(size()), theme_);
    const QColor primary = theme_->colorScheme.primary;
    const bool canUndo = controller_->canUndo();
    const bool canRedo = controller_->canRedo();
    QPointer<DrawOnPhotoScreen> self(this);
    cancel_ = new SmallElevatedButton({QStringLiteral("Cancel"),
                                       [self] {
                                           if (self) {
                                               static_cast<void>(self->checkIfChanges());
                                           }
                                       },
                                       kCancelBackground, kCancelBackground, primary},
                                      context, *theme_);
    std::function<void()> onDone;
    if (canUndo) {
        onDone = [self] {
            if (self) {
                static_cast<void>(self->saveAndClose());
            }
        };
    }
    done_ = new SmallElevatedButton(
        {QStringLiteral("Done"), onDone, primary, kDoneDisabled, theme_->colorScheme.onPrimary},
        context, *theme_);
    PaintingController* controller = controller_;
    undo_ = new CustomIconButton(
        kDrawIconFolder
            + (canUndo ? QStringLiteral("undo.svg") : QStringLiteral("undo_disabled.svg")),
        canUndo ? std::function<void()>([controller] { controller->undo(); }) : nullptr, context);
    redo_ = new CustomIconButton(
        kDrawIconFolder
            + (canRedo ? QStringLiteral("redo.svg") : QStringLiteral("redo_disabled.svg")),
        canRedo ? std::function<void()>([controller] { controller->redo(); }) : nullptr, context);
    ActionBar::Fields fields;
    fields.leading = cancel_;
    fields.leftItems = std::vector<QWidget*>{undo_, redo_};
    fields.trailing = done_;
    fields.height = kBarHeight;
    auto* bar = new ActionBar(std::move(fields), context, *theme_);
    barSlot_.show(bar);
}

void DrawOnPhotoScreen::setProgress(double progress) {
    progress_ = progress;
    if (progressDialog_) {
        progressDialog_->setProgress(progress);
    }
    emit progressChanged(progress);
}

// Setting saving_ before the first wait blocks a second save as well as closing. After a failure
// it stays set until restorePhoto has finished, so neither can start while the background is being
// replaced.
QCoro::Task<void> DrawOnPhotoScreen::saveAndClose() {
    QPointer<DrawOnPhotoScreen> self(this);
    if (saving_ || !controller_->background()) {
        co_return;
    }
    saving_ = true;
    canvas_->clearFocus();
    QPointer<PageHost> host = PageHost::of(this);
    progressDialog_ = new SaveProgressDialog(*theme_);
    if (host) {
        host->showDialog(progressDialog_, false);
    }
    std::optional<PhotoItem> saved;
    QString failure;
    try {
        saved = co_await saveImage();
    } catch (const std::exception& error) {
        // A catch block cannot contain a co_await, so it keeps just the text; restoring the photo
        // and showing the alert follow below.
        failure = QString::fromUtf8(error.what());
    }
    if (!self) {
        co_return;
    }
    if (saved) {
        // The dialog was shown over the page, so it is popped first. The page then goes with the
        // new item, which open reads out of the any.
        saving_ = false;
        if (host && progressDialog_) {
            host->pop(progressDialog_);
        }
        if (host) {
            host->pop(this, std::any(*saved));
        }
        co_return;
    }
    // Rendering may already have drawn the strokes into the background, and a second save would
    // then draw them again on top.
    co_await restorePhoto();
    if (!self) {
        co_return;
    }
    saving_ = false;
    if (host && progressDialog_) {
        host->pop(progressDialog_);
    }
    co_await AlertDialogCard::showAndWait(this, saveFailureAlert(failure), *theme_);
}

QCoro::Task<void> DrawOnPhotoScreen::restorePhoto() {
    QPointer<DrawOnPhotoScreen> self(this);
    QImage image = co_await QtConcurrent::run(&decodeUprightPhoto, photo_.path());
    // A photo that no longer decodes keeps the drawn-on one: the drawing stays in view.
    if (self && !image.isNull()) {
        controller_->setBackground(std::move(image));
    }
}

// Reports failure by throwing, which saveAndClose turns into an alert. Rendering and encoding
// finish in memory before the file is written, and the answer list grows last, so a failed step
// adds no entry.
QCoro::Task<PhotoItem> DrawOnPhotoScreen::saveImage() {
    QPointer<DrawOnPhotoScreen> self(this);
    OvJsonWidgetRegistry& registry = field_.registry();
    setProgress(0.9);
    const PhotoItem made = PhotoItem::fromAnotation(photo_, registry.clock()());
    const QImage rendered = renderer_(*controller_);
    if (rendered.isNull()) {
        throw std::runtime_error("The drawing gave no pixel data to save.");
    }
    setProgress(0.95);
    const QByteArray jpeg = JpegEncoder::encode(rendered, kJpegQuality);
    if (jpeg.isEmpty()) {
        throw std::runtime_error("The drawing could not be encoded as a JPEG.");
    }
    setProgress(0.98);
    const MediaPathGuard guard = co_await MediaPathGuard::forJob(registry.filePathManager(),
                                                                 QString::number(registry.jobId()));
    // The throw ends in the catch of saveAndClose, which then finds the page gone and stops
    // without an alert. No file has been written by then.
    if (!self) {
        throw std::runtime_error("The drawing screen closed while saving.");
    }
    made.saveAnnotatedImage(jpeg, guard);
    setProgress(1.0);
    MediaAnswerList::append(registry, field_.fieldId(), made.toJson());
    co_return made;
}

}  // namespace quillmere
