/*
 * Shows a drawing pad under an action bar and turns the strokes into a JPEG that becomes the
 * field's answer. Each change in the painting controller rebuilds the bar, so its buttons follow
 * whether anything is drawn. The pad reports its size on layout, and Done renders at that size.
 * Saving is a coroutine: it asks for a path and a guard, then renders, writes, deletes the old
 * file and sets the answer, in that order. One flag keeps two saves from overlapping, and a weak
 * pointer tells the coroutine whether the widget still exists.
 */
#include "quillmere/src/custom_widgets/media/capture_signature_screen.h"

#include <QDebug>
#include <QFile>
#include <QTransform>
#include <QVBoxLayout>

#include "quillmere/i_file_path_manager.h"
#include "quillmere/i_form_analytics_service.h"
#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/core/write_file_bytes.h"
#include "quillmere/src/custom_widgets/media/jpeg_encoder.h"
#include "quillmere/src/custom_widgets/media/painting_canvas.h"
#include "quillmere/src/custom_widgets/media/painting_controller.h"
#include "quillmere/src/custom_widgets/media/signature_pad_area.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/models/signature_item.h"
#include "quillmere/src/registry/converters/file_item_value_converter.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/action_bar.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "quillmere/src/reusable_widgets/small_elevated_button.h"

namespace quillmere {

namespace {

const QString kSignatureIconFolder = QStringLiteral("packages/quillmere/assets/icons/");
constexpr double kSignatureHintSize = 36;

PaintingController::Settings signaturePen() {
    PaintingController::Settings pen;
    pen.freeStyleColor = Qt::black;
    pen.freeStyleStrokeWidth = CaptureSignatureScreen::kStrokeWidth;
    pen.scalingEnabled = false;
    return pen;
}

QFont signatureHintFont(const EngineTheme& theme) {
    TextStyle style = theme.textTheme.headlineMedium.withSize(kSignatureHintSize);
    style.height = 1.2857142857142858;
    return style.toFont(QFont());
}

// The turn gives a tall drawing a wide image: 300 by 800 comes out as 800 by 300, a quarter turn
// counter-clockwise.
QByteArray signatureJpeg(const QImage& drawn, bool rotate) {
    return JpegEncoder::encode(rotate ? drawn.transformed(QTransform().rotate(270)) : drawn);
}

// The previous signature's file, when the answer names one inside the job's media folder.
void deleteReplacedSignature(const Value& previous, const MediaPathGuard& guard) {
    const FileItemValueConverter converter;
    const std::optional<std::shared_ptr<const FileItem>> item = converter.from(previous);
    // Three cases mean there is nothing to delete: the converter gave no result, it gave a null
    // item, or the item has no path.
    if (!item || !*item || (*item)->path().isEmpty()) {
        return;
    }
    const QString& path = (*item)->path();
    // The path comes from the stored answer, so it is checked against the job's folder before
    // removal; a path outside it is logged and its file stays.
    if (!guard.allows(path)) {
        qWarning().noquote() << "The replaced signature lies outside the job's media folder:"
                             << path;
        return;
    }
    QFile::remove(path);
}

}  // namespace

CaptureSignatureScreen::CaptureSignatureScreen(RegistryField field,
                                               std::shared_ptr<const EngineTheme> theme,
                                               QWidget* parent)
    : QWidget(parent),
      field_(std::move(field)),
      theme_(std::move(theme)),
      controller_(new PaintingController(signaturePen(), this)),
      canvas_(new PaintingCanvas(controller_)),
      pad_(new SignaturePadArea(canvas_, theme_->colorScheme.divider, signatureHintFont(*theme_))),
      column_(new QVBoxLayout(this)),
      barSlot_(column_) {
    setObjectName(QStringLiteral("captureSignatureScreen"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme_->colorScheme.surface);
    setPalette(palette);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    auto* body = new QVBoxLayout();
    body->setContentsMargins(16, 4, 16, 4);
    body->addWidget(pad_);
    column_->addLayout(body, 1);
    // Done reads this size later, so the rendered image matches the pad as last laid out.
    connect(pad_, &SignaturePadArea::resized, this, [this](QSize size) { imageSize_ = size; });
    // The first stroke has to give Done and Clear their actions, and an emptied pad has to take
    // them away again, hence a rebuild on each change.
    connect(controller_, &PaintingController::changed, this, &CaptureSignatureScreen::rebuildBar);
    rebuildBar();
}

CaptureSignatureScreen::~CaptureSignatureScreen() = default;

void CaptureSignatureScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rebuildBar();
}

// Creates all three buttons and the bar anew and hands the bar to the slot. The button members
// then point at the new widgets, so a pointer taken from a getter earlier should not be kept
// across a change or a resize.
void CaptureSignatureScreen::rebuildBar() {
    qDebug().noquote() << "CaptureSignatureScreen build";
    const ElementContext context(this, QSizeF(size()), theme_);
    const bool drawn = !controller_->drawables().empty();
    // The callbacks are stored in the buttons and hold a weak pointer, so one that runs after the
    // screen is gone does nothing.
    QPointer<CaptureSignatureScreen> self(this);
    cancel_ =
        new SmallElevatedButton({QStringLiteral("Cancel"),
                                 [self] {
                                     if (self) {
                                         self->leave();
                                     }
                                 },
                                 kCancelBackground, kCancelBackground, theme_->colorScheme.primary},
                                context, *theme_);
    // Both stay empty while there are no strokes, so an empty pad cannot be saved or cleared from
    // the bar.
    std::function<void()> onDone;
    std::function<void()> onClear;
    if (drawn) {
        onDone = [self] {
            if (self) {
                self->onDone();
            }
        };
        onClear = [self] {
            if (self) {
                self->clear();
            }
        };
    }
    done_ = new SmallElevatedButton({QStringLiteral("Done"), onDone, theme_->colorScheme.primary,
                                     kDoneDisabled, theme_->colorScheme.onPrimary},
                                    context, *theme_);
    clear_ = new CustomIconButton(kSignatureIconFolder
                                      + (drawn ? QStringLiteral("clear_area.svg")
                                               : QStringLiteral("clear_area_disabled.svg")),
                                  onClear, context);
    ActionBar::Fields fields;
    fields.leading = cancel_;
    fields.middleItems = std::vector<QWidget*>{clear_};
    fields.trailing = done_;
    fields.height = DisplayDeviceManager::isTablet(context) ? kTabletBarHeight : kBarHeight;
    auto* bar = new ActionBar(std::move(fields), context, *theme_);
    barSlot_.show(bar);
}

void CaptureSignatureScreen::leave() {
    // Without a page host around it the screen stays where it is.
    if (PageHost* host = PageHost::of(this)) {
        host->pop(this);
    }
}

void CaptureSignatureScreen::clear() {
    // An exception from the registry or the analytics service is only logged, so the strokes are
    // removed in any case.
    try {
        if (const std::shared_ptr<IFormAnalyticsService> analytics =
                field_.registry().formAnalyticsService()) {
            analytics->eventOnClearSignature();
        }
    } catch (const std::exception& error) {
        qWarning() << "No analytics for the cleared signature:" << error.what();
    }
    controller_->clearDrawables();
}

void CaptureSignatureScreen::onDone() {
    const QSize size = imageSize_;
    // A pad of 390 by 700 is turned, one of 700 by 390 or a square one is not. The task is dropped
    // because the coroutine runs on without it and reports through saveFinished.
    static_cast<void>(save(size, size.width() < size.height()));
}

QCoro::Task<bool> CaptureSignatureScreen::save(QSize size, bool rotate) {
    // Taken before the first suspension, because the widget can be destroyed while the coroutine
    // waits.
    QPointer<CaptureSignatureScreen> self(this);
    // A second call during a running save returns false at once and emits no signal.
    if (saving_) {
        co_return false;
    }
    saving_ = true;
    OvJsonWidgetRegistry& registry = field_.registry();
    const QString key = field_.fieldId();
    bool saved = false;
    try {
        // One time stamp serves both the file name and the item, so the two agree.
        const DateTime now = registry.clock()();
        const std::shared_ptr<IFilePathManager> manager = registry.filePathManager();
        const QString jobId = QString::number(registry.jobId());
        const QString path = co_await manager->getSignaturePath(
            jobId, FileItem::generateFileName(QStringLiteral("jpg"), now));
        const MediaPathGuard guard = co_await MediaPathGuard::forJob(manager, jobId);
        // Members may be used again only after this check. No suspension follows it, so the rest
        // of the save runs in one go.
        if (!self) {
            co_return false;
        }
        const SignatureItem item(path, now);
        // JPEG has no transparency, so the strokes need a white ground. It is set just for the
        // render and removed right after, which leaves the pad without it.
        QImage white(1, 1, QImage::Format_RGB32);
        white.fill(Qt::white);
        controller_->setBackground(white);
        const QImage drawn = controller_->renderImage(size);
        controller_->removeBackground();
        // A null render becomes an empty array and so ends in the failure branch below, like a
        // failed encoding.
        const QByteArray jpeg = drawn.isNull() ? QByteArray() : signatureJpeg(drawn, rotate);
        // The tests run from left to right: nothing is written unless there are bytes and the
        // guard allows the path.
        if (!jpeg.isEmpty() && guard.allows(path) && writeFileBytes(path, jpeg)) {
            // The old answer is read before setValue replaces it, and its file goes only once the
            // new one is on disk, so a failed write loses nothing.
            deleteReplacedSignature(registry.getValue(key), guard);
            registry.setValue(key, Value(item.toJson()));
            saved = true;
        } else {
            qWarning().noquote() << "The signature could not be written to" << path;
        }
    } catch (const std::exception& error) {
        qWarning() << "The signature could not be saved:" << error.what();
    }
    // Setting the answer can run other code, so the widget is checked once more before its members
    // are touched.
    if (!self) {
        co_return saved;
    }
    // Cleared after success and failure alike, so that Done can be tried again when the save
    // failed.
    saving_ = false;
    emit saveFinished(saved);
    if (saved) {
        leave();
    }
    co_return saved;
}

}  // namespace quillmere
