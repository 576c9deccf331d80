/*
 * Draws a marker's picture into a transparent pixmap. The factories store one kind of source in a
 * variant; render() sizes the image for the pixel ratio and opens a painter on it, and
 * paintSource() hands that painter to the code for the stored kind. Painting works in logical
 * pixels from (0, 0) to the box size. A failure travels back as an error text through
 * std::expected, and the partly painted image is dropped.
 */
#include "mapview/marker_look.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>

namespace tarnwell::mapview {
namespace {

// Joins lambdas into one callable with an overload per alternative, so std::visit picks by type; a
// new alternative in Source needs its own lambda in paintSource().
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// A size of `content`'s shape as large as fits in `box`, centred there.
QRectF fittedIn(QSizeF content, QSizeF box) {
    // A 200 × 100 picture in a 50 × 50 box becomes 50 × 25 at (0, 12.5).
    const QSizeF fitted = content.scaled(box, Qt::KeepAspectRatio);
    return {QPointF((box.width() - fitted.width()) / 2.0, (box.height() - fitted.height()) / 2.0),
            fitted};
}

std::expected<void, QString> paintSvg(QPainter& painter, QSizeF box, const QString& path) {
    // Asked first, so that a missing asset gives our one warning and none from the renderer.
    if (!QFileInfo::exists(path)) {
        return std::unexpected(QStringLiteral("the SVG asset %1 is missing").arg(path));
    }
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return std::unexpected(QStringLiteral("the SVG asset %1 cannot be read").arg(path));
    }
    // The renderer's default would stretch the drawing to the box.
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), box));
    return {};
}

std::expected<void, QString> paintGlyph(QPainter& painter, QSizeF box, QRawFont font,
                                        const QString& text, const QColor& color) {
    if (!font.isValid()) {
        return std::unexpected(QStringLiteral("the glyph's font is not valid"));
    }
    // The font is a by-value copy, so resizing it leaves the shared look alone. The glyph's final
    // size comes from the scale below, not from this.
    font.setPixelSize(box.height());
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    // Index 0 is the font's missing-glyph entry. The first glyph alone is drawn, so the text
    // should map to a single one.
    if (glyphs.isEmpty() || glyphs.front() == 0) {
        return std::unexpected(QStringLiteral("the font has no glyph for %1").arg(text));
    }
    const QPainterPath glyph = font.pathForGlyph(glyphs.front());
    const QRectF bounds = glyph.boundingRect();
    if (bounds.isEmpty()) {
        return {};  // a blank glyph, such as a space
    }
    const QRectF place = fittedIn(bounds.size(), box);
    const double scale = place.width() / bounds.width();
    // Applied to the path from the last call up: its corner goes to the origin, it is scaled, then
    // moved into place. Bounds of 10 × 20 in a 40 × 40 box give a scale of 2 and a 20 × 40 glyph
    // at (10, 0).
    painter.translate(place.topLeft());
    painter.scale(scale, scale);
    painter.translate(-bounds.topLeft());
    painter.fillPath(glyph, color);
    return {};
}

// Refuses in order of cost: the data length, then the base64 text, then the size the reader
// reports, and last the full decode.
std::expected<QImage, QString> decodeImage(const QByteArray& stored, bool base64) {
    // 8 MB is 8388608 bytes, and the base64 text for that many is 11184812 characters.
    const qsizetype largest =
        base64 ? MarkerLook::kLargestBase64ImageText : MarkerLook::kLargestImageBytes;
    if (stored.size() > largest) {
        return std::unexpected(
            QStringLiteral("the image data is %1 bytes, more than the decode limit of %2 MB")
                .arg(stored.size())
                .arg(MarkerLook::kDecodeLimitMegabytes));
    }
    QByteArray bytes = stored;
    if (base64) {
        // By default Qt skips characters that are not base64; this flag makes one of them fail the
        // whole text.
        const auto decoded =
            QByteArray::fromBase64Encoding(stored, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            return std::unexpected(QStringLiteral("the image text is not base64"));
        }
        bytes = *decoded;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(MarkerLook::kDecodeLimitMegabytes);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid()) {
        return std::unexpected(QStringLiteral("the image bytes are not an image"));
    }
    if (size.width() > MarkerLook::kLargestImageSide
        || size.height() > MarkerLook::kLargestImageSide) {
        return std::unexpected(QStringLiteral("the image is %1 × %2 px, larger than %3 a side")
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(MarkerLook::kLargestImageSide));
    }
    QImage image;
    if (!reader.read(&image)) {
        return std::unexpected(
            QStringLiteral("the image cannot be decoded: %1").arg(reader.errorString()));
    }
    return image;
}

// A size of `content`'s shape that covers `box`, centred on it.
QRectF coveringIn(QSizeF content, QSizeF box) {
    // A 200 × 100 picture over a 50 × 50 box becomes 100 × 50 at (-25, 0), so 25 pixels overflow
    // on the left and on the right.
    const QSizeF covering = content.scaled(box, Qt::KeepAspectRatioByExpanding);
    return {
        QPointF((box.width() - covering.width()) / 2.0, (box.height() - covering.height()) / 2.0),
        covering};
}

std::expected<void, QString> paintImage(QPainter& painter, QSizeF box, const QByteArray& bytes,
                                        bool base64, MarkerLook::ImageFit fit) {
    const auto image = decodeImage(bytes, base64);
    if (!image) {
        return std::unexpected(image.error());
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (fit == MarkerLook::ImageFit::Cover) {
        painter.setClipRect(QRectF(QPointF(0, 0), box), Qt::IntersectClip);
        painter.drawImage(coveringIn(image->size(), box), *image);
    } else {
        painter.drawImage(fittedIn(image->size(), box), *image);
    }
    return {};
}

}  // namespace

// The constructor is private, which std::make_shared cannot reach, hence the plain new here and in
// the other factories.
std::shared_ptr<const MarkerLook> MarkerLook::svg(QString path) {
    return std::shared_ptr<const MarkerLook>(new MarkerLook(Svg{std::move(path)}));
}

std::shared_ptr<const MarkerLook> MarkerLook::glyph(QRawFont font, QString text, QColor color) {
    return std::shared_ptr<const MarkerLook>(
        new MarkerLook(Glyph{std::move(font), std::move(text), color}));
}

std::shared_ptr<const MarkerLook> MarkerLook::image(QByteArray bytes, ImageFit fit) {
    return std::shared_ptr<const MarkerLook>(
        new MarkerLook(ImageBytes{std::move(bytes), false, fit}));
}

std::shared_ptr<const MarkerLook> MarkerLook::base64Image(QByteArray text) {
    return std::shared_ptr<const MarkerLook>(new MarkerLook(ImageBytes{std::move(text), true}));
}

// An empty callback is accepted and gives a transparent pixmap, not an error.
std::shared_ptr<const MarkerLook> MarkerLook::painted(PaintCallback paint) {
    return std::shared_ptr<const MarkerLook>(new MarkerLook(std::move(paint)));
}

std::shared_ptr<const MarkerLook> MarkerLook::refused(QString reason) {
    return std::shared_ptr<const MarkerLook>(new MarkerLook(Refused{std::move(reason)}));
}

std::expected<QPixmap, QString> MarkerLook::render(QSize box, qreal ratio) const {
    // Rounded up so that no part of the box is lost: 25 logical pixels at a ratio of 1.5 are 37.5,
    // so 38.
    const QSize pixels(int(std::ceil(box.width() * ratio)), int(std::ceil(box.height() * ratio)));
    if (pixels.isEmpty()) {
        return std::unexpected(QStringLiteral("the box is empty"));
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that it works in logical pixels. The fill is needed because
    // a new QImage holds uninitialised pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is moved into the pixmap.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto painted = paintSource(painter, QSizeF(box));
        if (!painted) {
            return std::unexpected(painted.error());
        }
    }
    return QPixmap::fromImage(std::move(image));
}

std::expected<void, QString> MarkerLook::paintSource(QPainter& painter, QSizeF box) const {
    return std::visit(Overloaded{
                          [&](const Svg& svg) { return paintSvg(painter, box, svg.path); },
                          [&](const Glyph& glyph) {
                              return paintGlyph(painter, box, glyph.font, glyph.text, glyph.color);
                          },
                          [&](const ImageBytes& image) {
                              return paintImage(painter, box, image.bytes, image.base64, image.fit);
                          },
                          [&](const PaintCallback& paint) -> std::expected<void, QString> {
                              if (paint) {
                                  paint(painter, box);
                              }
                              return {};
                          },
                          [](const Refused& refused) -> std::expected<void, QString> {
                              return std::unexpected(refused.reason);
                          },
                      },
                      source_);
}

}  // namespace tarnwell::mapview
