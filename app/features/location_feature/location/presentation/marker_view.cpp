#include "features/location_feature/location/presentation/marker_view.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>

#include "quillmere/src/constants/icon_names.h"
#include "quillmere/src/global/svg_icon.h"

namespace tarnwell {

namespace {

// Proportions of the marker's side.
constexpr double kDiscTop = 0.08;
constexpr double kDiscDiameter = 0.65;
constexpr double kGlyphInset = 0.04;
constexpr double kGlyphSize = 0.5;
constexpr double kLuminanceThreshold = 128.0 / 255.0;

QImage transparentImage(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

double validSize(double size) {
    return std::isfinite(size) && size > 0 ? size : 0.0;
}

}  // namespace

MarkerView::MarkerView(IconGlyph glyph, QRawFont face, QColor color, double size)
    : glyph_(std::move(glyph)), face_(std::move(face)), color_(color), size_(validSize(size)) {
}

QColor MarkerView::discColorOf(double /*alpha*/, double red, double green, double blue) {
    const double luminance = ((red * 299 + green * 587) + blue * 114) / 1000;
    // A not-a-number luminance fails the comparison and so takes white.
    return luminance > kLuminanceThreshold ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

QColor MarkerView::discColor() const {
    // The 8-bit channels read in double precision: redF() rounds through float, which moves
    // colours that sit on the threshold.
    return discColorOf(color_.alpha() / 255.0, color_.red() / 255.0, color_.green() / 255.0,
                       color_.blue() / 255.0);
}

bool MarkerView::drawsGlyph() const {
    return !glyph_.isPlaceholder() && face_.isValid()
           && face_.supportsCharacter(static_cast<uint>(glyph_.codePoint()));
}

void MarkerView::paint(QPainter& painter, const QRectF& box) const {
    if (size_ <= 0 || box.isEmpty()) {
        return;
    }
    // The square marker scaled to the box's shorter side, standing at the box's top centre.
    const double side = std::min(box.width(), box.height());
    const QRectF target(box.left() + (box.width() - side) / 2, box.top(), side, side);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const double wanted = std::ceil(side * ratio);
    const int pixels = static_cast<int>(std::clamp(wanted, 1.0, double(kLargestRasterSide)));
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, raster(pixels));
    painter.restore();
}

QImage MarkerView::toImage(qreal devicePixelRatio) const {
    if (size_ <= 0) {
        QImage empty = transparentImage(1);
        empty.setDevicePixelRatio(devicePixelRatio);
        return empty;
    }
    const double wanted = std::ceil(size_ * devicePixelRatio);
    const int pixels = static_cast<int>(std::clamp(wanted, 1.0, double(kLargestRasterSide)));
    QImage image = raster(pixels);
    // A capped raster keeps the marker's logical size through its pixel ratio.
    image.setDevicePixelRatio(pixels / size_);
    return image;
}

std::shared_ptr<const mapview::MarkerLook> MarkerView::look() const {
    // The look keeps the view alive; the view never changes, so painting it is safe anywhere.
    auto self = std::make_shared<const MarkerView>(*this);
    return mapview::MarkerLook::painted([self](QPainter& painter, QSizeF box) {
        self->paint(painter, QRectF(QPointF(0, 0), box));
    });
}

QImage MarkerView::raster(int pixels) const {
    QImage image = transparentImage(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRectF(0, 0, pixels, pixels));
    const double side = pixels;
    paintPinFrame(painter, side);
    const QRectF disc((side - kDiscDiameter * side) / 2, kDiscTop * side, kDiscDiameter * side,
                      kDiscDiameter * side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(discColor());
    painter.drawEllipse(disc);
    const QRectF square((side - kGlyphSize * side) / 2, disc.top() + kGlyphInset * side,
                        kGlyphSize * side, kGlyphSize * side);
    if (drawsGlyph()) {
        paintGlyph(painter, square);
    } else {
        paintPlaceholder(painter, square);
    }
    return image;
}

void MarkerView::paintPinFrame(QPainter& painter, double side) const {
    // The frame's coverage, then the colour kept only where the frame covers.
    const int pixels = static_cast<int>(side);
    QImage frame = transparentImage(pixels);
    {
        QPainter framePainter(&frame);
        framePainter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer renderer(
            quillmere::SvgIcon(quillmere::IconNames::pinFrame, side).resourcePath());
        renderer.render(&framePainter, QRectF(0, 0, side, side));
        framePainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        framePainter.fillRect(frame.rect(), color_);
    }
    painter.drawImage(QPointF(0, 0), frame);
}

void MarkerView::paintGlyph(QPainter& painter, const QRectF& square) const {
    QRawFont font = face_;
    font.setPixelSize(square.height());
    const char32_t codePoint = glyph_.codePoint();
    const QList<quint32> indexes = font.glyphIndexesForString(QString::fromUcs4(&codePoint, 1));
    if (indexes.isEmpty()) {
        return paintPlaceholder(painter, square);
    }
    QPainterPath path = font.pathForGlyph(indexes.first());
    // The glyph's own outline centred in the square, whatever its advance and bearings.
    path.translate(square.center() - path.boundingRect().center());
    painter.fillPath(path, color_);
}

void MarkerView::paintPlaceholder(QPainter& painter, const QRectF& square) const {
    // A mark no icon looks like: a dashed rounded square with a question mark.
    const double side = square.width();
    const QRectF frame = square.adjusted(side * 0.08, side * 0.08, -side * 0.08, -side * 0.08);
    QPen pen(color_, std::max(1.0, side * 0.08));
    pen.setStyle(Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, side * 0.18, side * 0.18);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(1, static_cast<int>(side * 0.75)));
    painter.setFont(font);
    painter.setPen(color_);
    painter.drawText(frame, Qt::AlignCenter, QStringLiteral("?"));
}

}  // namespace tarnwell
