#pragma once

#include <QImage>
#include <QString>
#include <expected>

namespace tarnwell {

// Turns an SVG drawing into a bitmap at a multiple of the size it declares, so that one vector
// source yields the 1x and 2x variants of a bitmap asset.
class SvgRasteriser {
public:
    // The drawing at `scale` times its declared size, transparent where it draws nothing.
    // Fails, naming the file, when it does not read as SVG or declares no size.
    static std::expected<QImage, QString> render(const QString& svgFile, double scale);

    // Renders the drawing and writes it as PNG, creating the target's folder.
    // Fails, naming the file, on any read or write error.
    static std::expected<void, QString> writePng(const QString& svgFile, const QString& pngFile,
                                                 double scale);
};

}  // namespace tarnwell
