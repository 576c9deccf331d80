/*
 * Draws a single-colour glyph as a square button whose side follows the window. The button starts
 * at the ordinary size, and each windowResized signal runs fitToWindow, which picks between the
 * two stored sizes. Painting goes through tinted, which renders the glyph file afresh at the
 * current side and recolours it.
 */
#include "figma_icon_button.h"

#include <QIcon>
#include <QPainter>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/device/window_resize_watcher.h"

namespace tarnwell {

FigmaIconButton::FigmaIconButton(QString glyph, QColor color, int size, int tabletPortraitSize,
                                 QWidget* parent)
    : QAbstractButton(parent),
      glyph_(std::move(glyph)),
      color_(color),
      size_(size),
      tabletPortraitSize_(tabletPortraitSize),
      glyphSize_(size) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(glyphSize_, glyphSize_);
    connect(new WindowResizeWatcher(this), &WindowResizeWatcher::windowResized, this,
            &FigmaIconButton::fitToWindow);
}

QSize FigmaIconButton::sizeHint() const {
    return QSize(glyphSize_, glyphSize_);
}

QString FigmaIconButton::glyphFile(const QString& glyph) {
    return AppAssets::path(glyph);
}

void FigmaIconButton::fitToWindow() {
    const int chosen =
        int(DeviceManager::getSizeByOrientationAndDeviceType(this, size_, tabletPortraitSize_));
    // An unchanged choice stops here, so resizing the window within one layout costs no relayout
    // or repaint.
    if (chosen == glyphSize_) {
        return;
    }
    glyphSize_ = chosen;
    setFixedSize(glyphSize_, glyphSize_);
    update();
}

QPixmap FigmaIconButton::tinted() const {
    // Rendered in device pixels to stay sharp: a side of 24 at ratio 2 gives a pixmap of up to 48
    // by 48.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = QSize(glyphSize_, glyphSize_) * ratio;
    QPixmap drawn = QIcon(glyphFile(glyph_)).pixmap(pixels);
    if (drawn.isNull()) {
        return drawn;
    }
    drawn = drawn.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&drawn);
    // SourceIn keeps the glyph's alpha and replaces its colour, so the file's own colours don't
    // matter.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(drawn.rect(), color_);
    painter.end();
    // Set only after painting, so that the fill above works in plain pixels; from here the pixmap
    // draws at its logical size.
    drawn.setDevicePixelRatio(ratio);
    return drawn;
}

void FigmaIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), tinted());
}

}  // namespace tarnwell
