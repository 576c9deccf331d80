#pragma once

#include <QByteArray>
#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QRawFont>
#include <QString>
#include <expected>
#include <functional>
#include <memory>
#include <variant>

namespace tarnwell::mapview {

// What a marker shows, painted into its box: an SVG asset, a font glyph in a colour, image
// bytes, or a painter callback. A look is immutable and shared between markers; the marker layer
// paints it once per box size and pixel ratio and reuses the pixmap. Pictures keep their aspect
// ratio and stand centred in the box.
class MarkerLook {
public:
    using PaintCallback = std::function<void(QPainter& painter, QSizeF box)>;

    // How a picture fills the box: whole within it, or covering it with what overflows cut off.
    enum class ImageFit { Contain, Cover };

    // Image bytes larger than this, or that would take more memory to decode, are refused.
    static constexpr int kLargestImageSide = 1024;
    static constexpr int kDecodeLimitMegabytes = 8;
    // Image data longer than this is refused before it is decoded at all: the bytes themselves,
    // or base64 text whose bytes would be.
    static constexpr qsizetype kLargestImageBytes = qsizetype(kDecodeLimitMegabytes) << 20;
    static constexpr qsizetype kLargestBase64ImageText = (kLargestImageBytes + 2) / 3 * 4;

    static std::shared_ptr<const MarkerLook> svg(QString path);
    // `text` is the glyph's character (one code point, or a ligature the font knows).
    static std::shared_ptr<const MarkerLook> glyph(QRawFont font, QString text, QColor color);
    static std::shared_ptr<const MarkerLook> image(QByteArray bytes,
                                                   ImageFit fit = ImageFit::Contain);
    // Image bytes in base64 text; text that is not base64 is refused when painted.
    static std::shared_ptr<const MarkerLook> base64Image(QByteArray text);
    static std::shared_ptr<const MarkerLook> painted(PaintCallback paint);
    // A look that is never painted, for data its maker refused; the reason is its warning.
    static std::shared_ptr<const MarkerLook> refused(QString reason);

    // The look in a box of `box` logical pixels at `ratio` device pixels per logical pixel; an
    // error text when it cannot be painted (a missing asset, bytes that are not an image).
    std::expected<QPixmap, QString> render(QSize box, qreal ratio) const;

private:
    struct Svg {
        QString path;
    };
    struct Glyph {
        QRawFont font;
        QString text;
        QColor color;
    };
    struct ImageBytes {
        QByteArray bytes;
        bool base64 = false;
        ImageFit fit = ImageFit::Contain;
    };
    struct Refused {
        QString reason;
    };
    using Source = std::variant<Svg, Glyph, ImageBytes, PaintCallback, Refused>;

    explicit MarkerLook(Source source) : source_(std::move(source)) {}

    std::expected<void, QString> paintSource(QPainter& painter, QSizeF box) const;

    Source source_;
};

}  // namespace tarnwell::mapview
