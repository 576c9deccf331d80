/*
 * Reads an SVG, draws it onto a transparent bitmap at a multiple of its declared size and, through
 * writePng, stores that as a PNG. Failures travel back as text that starts with the file
 * concerned: the SVG for reading, the PNG for writing.
 */
#include "svg_rasteriser.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace tarnwell {

std::expected<QImage, QString> SvgRasteriser::render(const QString& svgFile, double scale) {
    QSvgRenderer renderer(svgFile);
    if (!renderer.isValid()) {
        return std::unexpected(svgFile + QStringLiteral(": not a readable SVG drawing"));
    }
    const QSize declared = renderer.defaultSize();
    if (declared.isEmpty() || scale <= 0) {
        return std::unexpected(svgFile + QStringLiteral(": declares no size to render at"));
    }
    // Each side is rounded to whole pixels on its own, halves upwards: 15 x 10 at 1.5 becomes 23 x
    // 15.
    const QSize pixels(static_cast<int>(std::lround(declared.width() * scale)),
                       static_cast<int>(std::lround(declared.height() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so places the drawing leaves bare would show
    // garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), pixels));
    // Painting must be over before the image is handed to the caller.
    painter.end();
    return image;
}

std::expected<void, QString> SvgRasteriser::writePng(const QString& svgFile, const QString& pngFile,
                                                     double scale) {
    const std::expected<QImage, QString> image = render(svgFile, scale);
    if (!image) {
        return std::unexpected(image.error());
    }
    if (!QDir().mkpath(QFileInfo(pngFile).absolutePath()) || !image->save(pngFile, "PNG")) {
        return std::unexpected(pngFile + QStringLiteral(": cannot be written"));
    }
    return {};
}

}  // namespace tarnwell
