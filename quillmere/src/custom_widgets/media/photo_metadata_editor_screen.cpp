/*
 * Shows a photo with its caption for editing and writes the caption back on the way out. The
 * constructor starts the read, and the editor's widgets are made only when that ends, so until
 * then just the progress ring exists. The flags for reading, writing and failure decide what a
 * later save or pop may do. Both coroutines can outlive the screen, so they check a guarded
 * pointer after each wait before touching members.
 */
#include "quillmere/src/custom_widgets/media/photo_metadata_editor_screen.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>

#include "quillmere/src/core/i_exif_service.h"
#include "quillmere/src/custom_widgets/media/fitted_image_view.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/action_bar.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "quillmere/src/reusable_widgets/progress_ring.h"

namespace quillmere {

namespace {

constexpr int kCaptionPanelGap = 44 + 8;
constexpr int kCaptionPadding = 16;

// A missing service becomes null instead of an exception; the screen then opens with the caption
// field disabled.
std::shared_ptr<IExifService> engineExifService() {
    try {
        return EngineServices::get<IExifService>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Made outside the coroutine: GCC 12 cannot brace-initialise it inside one.
ValueMap captionAttributes(const QString& caption) {
    ValueMap attributes;
    attributes.insert(PhotoMetadataEditorScreen::kCaptionKey, caption);
    return attributes;
}

}  // namespace

PhotoMetadataEditorScreen::PhotoMetadataEditorScreen(PhotoItem photo, RegistryField field,
                                                     std::shared_ptr<const EngineTheme> theme,
                                                     std::shared_ptr<IExifService> exif,
                                                     QWidget* parent)
    : QWidget(parent),
      photo_(std::move(photo)),
      registryField_(std::move(field)),
      theme_(std::move(theme)),
      exif_(exif ? std::move(exif) : engineExifService()),
      busy_(new ProgressRing(theme_->colorScheme.primary, this)) {
    setObjectName(QStringLiteral("photoMetadataEditorScreen"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme_->colorScheme.surface);
    setPalette(palette);
    // The coroutine starts at once and runs on by itself after its task is dropped.
    static_cast<void>(readMetadata());
}

PhotoMetadataEditorScreen::~PhotoMetadataEditorScreen() = default;

void PhotoMetadataEditorScreen::open(QWidget* context, PhotoItem photo, RegistryField field,
                                     std::shared_ptr<const EngineTheme> theme) {
    // Without a page host around the context nothing is made and nothing opens.
    if (PageHost* host = PageHost::of(context)) {
        host->push(
            new PhotoMetadataEditorScreen(std::move(photo), std::move(field), std::move(theme)));
    }
}

// Failure is logged and comes back as an empty optional, so callers handle it like a missing
// service and need no catch of their own.
QCoro::Task<std::optional<MediaPathGuard>> PhotoMetadataEditorScreen::mediaGuard() {
    std::optional<MediaPathGuard> guard;
    try {
        OvJsonWidgetRegistry& registry = registryField_.registry();
        guard = co_await MediaPathGuard::forJob(registry.filePathManager(),
                                                QString::number(registry.jobId()));
    } catch (const std::exception& error) {
        qWarning() << "No media folder for the photo's caption:" << error.what();
    }
    co_return guard;
}

QCoro::Task<void> PhotoMetadataEditorScreen::readMetadata() {
    QPointer<PhotoMetadataEditorScreen> self(this);
    const std::optional<MediaPathGuard> guard = co_await mediaGuard();
    // The screen may have been closed during the wait; members are off limits then.
    if (!self) {
        co_return;
    }
    std::optional<QString> caption;
    if (guard && exif_) {
        try {
            const PhotoItemMetadata metadata = co_await photo_.getMetadata(*guard, exif_);
            caption = metadata.caption();
        } catch (const std::exception& error) {
            qWarning() << "The photo's attributes could not be read:" << error.what();
        }
    }
    if (!self) {
        co_return;
    }
    reading_ = false;
    // No media folder, no service and a failed read all leave the caption unset and count as a
    // failed read.
    readFailed_ = !caption;
    // Runs after the flags are set, since the editor disables its field by readFailed_.
    showEditor(caption.value_or(QString()));
    emit metadataRead(!readFailed_);
}

void PhotoMetadataEditorScreen::showEditor(const QString& caption) {
    busy_->hide();
    photoView_ = new FittedImageView(photo_.path(), ImageFit::cover, this);
    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("captionPanel"));
    field_ = new QLineEdit(panel_);
    field_->setObjectName(QStringLiteral("captionField"));
    field_->setMaxLength(kMaxCaptionLength);
    field_->setPlaceholderText(kHint);
    field_->setFrame(false);
    field_->setText(caption);
    field_->setEnabled(!readFailed_);
    field_->setFont(theme_->textTheme.bodyMedium.withSize(16).toFont(field_->font()));
    auto* row = new QHBoxLayout(panel_);
    row->setContentsMargins(kCaptionPadding, kCaptionPadding, kCaptionPadding, kCaptionPadding);
    row->addWidget(field_, 0, Qt::AlignTop);
    // The bar has to exist before layOut, which measures from its height.
    rebuildBar();
    layOut();
    photoView_->show();
    panel_->show();
}

void PhotoMetadataEditorScreen::rebuildBar() {
    // The bar is made anew for each size, because its height and button are built from a context
    // that carries the size.
    const ElementContext context(this, QSizeF(size()), theme_);
    QPointer<PhotoMetadataEditorScreen> self(this);
    back_ = new CustomIconButton(
        QStringLiteral("packages/quillmere/assets/icons/back_arrow.svg"),
        [self] {
            if (self) {
                static_cast<void>(self->save());
            }
        },
        context);
    ActionBar::Fields fields;
    fields.leading = back_;
    fields.height = DisplayDeviceManager::isTablet(context) ? kTabletBarHeight : kBarHeight;
    auto* bar = new ActionBar(std::move(fields), context, *theme_, this);
    if (bar_) {
        // Hidden at once so the two bars never show together; the deletion waits for the event
        // loop.
        bar_->hide();
        bar_->deleteLater();
    }
    bar_ = bar;
    bar_->show();
}

void PhotoMetadataEditorScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    busy_->move((width() - busy_->width()) / 2, (height() - busy_->height()) / 2);
    // No bar yet means the editor has not been built, and only the ring needs centring.
    if (bar_) {
        rebuildBar();
        layOut();
    }
}

void PhotoMetadataEditorScreen::layOut() {
    const ElementContext context(this, QSizeF(size()), theme_);
    const int barHeight = bar_->height();
    bar_->setGeometry(0, 0, width(), barHeight);
    const int available = height() - barHeight;
    // With 856 pixels and a bar of 56, 800 remain: the photo gets 400 and the panel (800 - 52) / 2
    // = 374, which leaves 26 free at the bottom.
    const int photoHeight = available / 2;
    photoView_->setGeometry(0, barHeight, width(), photoHeight);
    // In a very low window the difference turns negative, and the panel shrinks to nothing.
    const int panelHeight = qMax(0, (available - kCaptionPanelGap) / 2);
    panel_->setGeometry(0, barHeight + photoHeight, width(), panelHeight);
    const bool landscape = width() > height();
    // One argument fills both %2 places, so the lower corners share a radius: 8 when wider than
    // high, 0 otherwise.
    panel_->setStyleSheet(
        QStringLiteral("#captionPanel { background: %1; border-bottom-left-radius:"
                       " %2px; border-bottom-right-radius: %2px; }")
            .arg(theme_->colorScheme.surface.name())
            .arg(landscape ? 8 : 0));
}

QCoro::Task<void> PhotoMetadataEditorScreen::save() {
    QPointer<PhotoMetadataEditorScreen> self(this);
    // Nothing can be saved before the read ends, and a second tap during a write must not start
    // another.
    if (reading_ || writing_) {
        co_return;
    }
    // Leaves without writing, as the empty field would replace a caption that could not be read.
    if (readFailed_) {
        leave();
        co_return;
    }
    writing_ = true;
    // Read before the first wait, so later typing does not change what this save writes.
    const QString caption = field_->text();
    const std::optional<MediaPathGuard> guard = co_await mediaGuard();
    if (!self) {
        co_return;
    }
    // Stays false without a media folder or service and when the write throws.
    bool written = false;
    if (guard && exif_) {
        try {
            written = co_await photo_.updateExifData(captionAttributes(caption), *guard, exif_);
        } catch (const std::exception& error) {
            qWarning() << "The photo's caption could not be written:" << error.what();
        }
    }
    if (!self) {
        co_return;
    }
    writing_ = false;
    writeFailed_ = !written;
    emit saveFinished(written);
    // After a failed write the screen stays open with the text in place, and the back button can
    // try again.
    if (written) {
        leave();
    }
}

QCoro::Task<bool> PhotoMetadataEditorScreen::didPopRoute() {
    // In these states no save is started from here: the read has not finished, or it or the last
    // write failed.
    if (readFailed_ || writeFailed_ || reading_) {
        co_return false;
    }
    // Not awaited: true is returned while the write may still run, and save closes the page itself
    // once the caption is written. During a write already under way this call does nothing.
    static_cast<void>(save());
    co_return true;
}

void PhotoMetadataEditorScreen::leave() {
    if (PageHost* host = PageHost::of(this)) {
        host->pop(this);
    }
}

}  // namespace quillmere
