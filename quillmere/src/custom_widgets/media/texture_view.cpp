/*
 * Keeps a converted copy of the texture's newest frame and paints from that; each notice of the
 * subscription fetches the latest frame and asks for a repaint.
 */
#include "quillmere/src/custom_widgets/media/texture_view.h"

#include <QPainter>

namespace quillmere {

TextureView::TextureView(std::shared_ptr<IFrameTextures> textures, std::int64_t textureId,
                         QWidget* parent)
    : QWidget(parent), textures_(std::move(textures)) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setTexture(textureId);
}

void TextureView::setTexture(std::int64_t textureId) {
    textureId_ = textureId;
    // The former subscription and frame go first, so the old texture's picture is not shown under
    // the new id.
    subscription_.reset();
    frame_ = QImage();
    if (textures_) {
        subscription_ = textures_->subscribe(textureId, [this] { takeLatestFrame(); });
        // Taken at once, so a frame that already exists need not wait for the next notice.
        takeLatestFrame();
    }
    update();
}

QImage TextureView::paintable(const QImage& rgba) {
    return rgba.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TextureView::takeLatestFrame() {
    const QImage latest = textures_->latestFrame(textureId_);
    // Without a new frame the last one stays on show.
    if (latest.isNull()) {
        return;
    }
    frame_ = paintable(latest);
    update();
}

void TextureView::paintEvent(QPaintEvent*) {
    if (frame_.isNull()) {
        return;
    }
    // A 1920x1080 frame in a view of 800x600 is drawn 800x450, 75 below the top.
    const QSize scaled = frame_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2),
                       scaled);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame_);
}

}  // namespace quillmere
