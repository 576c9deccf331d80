/*
 * Blurs images with a Gaussian kernel and changes their saturation with a colour matrix.
 * menuBlur() picks the saturation and its matrix for the theme, and apply() then shrinks the
 * picture, blurs it, recolours it and scales it back up. gaussian() runs the same two passes at
 * full size with a kernel of its own.
 */
#include "blur_utils.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tarnwell {

namespace {

// The three weights add up to 1, which is what keeps greys unchanged in matrixWithSaturation().
constexpr double kRed = 0.213;
constexpr double kGreen = 0.715;
constexpr double kBlue = 0.072;
// The blur runs on a picture this many times smaller, with the sigma scaled alike: the look is
// the same and the cost a fraction.
constexpr int kReduction = 4;

// The one-dimensional kernel of a sigma, out to three sigmas.
std::vector<float> gaussianKernel(double sigma) {
    // The menu's sigma is 50 / 4 = 12.5 here, so the radius is 37.5 rounded up to 38 and the
    // kernel has 77 weights. The sigma must be above zero, as it is part of a divisor below.
    const int radius = std::max(1, qCeil(3 * sigma));
    std::vector<float> values(2 * radius + 1);
    double sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        const double weight = std::exp(-(i * i) / (2 * sigma * sigma));
        values[i + radius] = float(weight);
        sum += weight;
    }
    // Dividing by the sum makes the weights add up to 1, so an even area keeps its brightness
    // although the tails are cut off.
    for (float& value : values) {
        value = float(value / sum);
    }
    return values;
}

// The kernel of the menu's sigma, made once.
const std::vector<float>& menuKernel() {
    static const std::vector<float> weights = gaussianKernel(BlurUtils::kSigma / kReduction);
    return weights;
}

// One pass along rows (horizontal) or columns, the edges extended.
QImage blurPass(const QImage& source, bool horizontal, const std::vector<float>& weights) {
    // The source must have 32 bits per pixel, because its lines are read as QRgb.
    const int radius = int(weights.size() / 2);
    QImage target(source.size(), QImage::Format_ARGB32_Premultiplied);
    const int width = source.width();
    const int height = source.height();
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int k = -radius; k <= radius; ++k) {
                // Clamping repeats the border pixel: at x = 0 every negative offset reads column
                // 0.
                const int sx = horizontal ? std::clamp(x + k, 0, width - 1) : x;
                const int sy = horizontal ? y : std::clamp(y + k, 0, height - 1);
                const QRgb pixel = reinterpret_cast<const QRgb*>(source.constScanLine(sy))[sx];
                const float weight = weights[k + radius];
                sum[0] += weight * qRed(pixel);
                sum[1] += weight * qGreen(pixel);
                sum[2] += weight * qBlue(pixel);
                sum[3] += weight * qAlpha(pixel);
            }
            out[x] = qRgba(qRound(sum[0]), qRound(sum[1]), qRound(sum[2]), qRound(sum[3]));
        }
    }
    return target;
}

}  // namespace

bool BlurUtils::useBackdropFilter(const QColor& color) {
    return color.alpha() < 255;
}

BlurUtils::MenuBlur BlurUtils::menuBlur(const MenuContext& context) {
    MenuBlur blur;
    blur.saturation = context.isDark() ? 1.9 : 1.21;
    blur.matrix = matrixWithSaturation(blur.saturation);
    return blur;
}

std::array<double, 20> BlurUtils::matrixWithSaturation(double s) {
    // Each colour row sums to 1. For s = 1.9 the red row is 1.7083, -0.6435, -0.0648, so equal
    // channels come out equal. At s = 1 the matrix is the identity.
    const double r = kRed * (1 - s);
    const double g = kGreen * (1 - s);
    const double b = kBlue * (1 - s);
    return {r + s, g,     b,     0, 0,  //
            r,     g + s, b,     0, 0,  //
            r,     g,     b + s, 0, 0,  //
            0,     0,     0,     1, 0};
}

QImage BlurUtils::applyMatrix(const QImage& image, const std::array<double, 20>& m) {
    // Straight alpha lets the matrix act on the real colours, and clamping to 255 cannot leave a
    // channel above its premultiplied limit.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const double in[4] = {double(qRed(line[x])), double(qGreen(line[x])),
                                  double(qBlue(line[x])), double(qAlpha(line[x]))};
            int out[4];
            for (int row = 0; row < 4; ++row) {
                const double* c = &m[row * 5];
                const double value =
                    c[0] * in[0] + c[1] * in[1] + c[2] * in[2] + c[3] * in[3] + c[4];
                // More saturation overshoots the range: at 1.9 pure red gives red 435.6, cut to
                // 255, and green -48.9, raised to 0.
                out[row] = std::clamp(qRound(value), 0, 255);
            }
            line[x] = qRgba(out[0], out[1], out[2], out[3]);
        }
    }
    return result;
}

QImage BlurUtils::gaussian(const QImage& image, double sigma) {
    const std::vector<float> weights = gaussianKernel(sigma);
    // With premultiplied colour, transparent pixels add no colour of their own to their
    // neighbours.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A Gaussian splits into a row pass and a column pass, so 77 weights cost 154 reads a pixel
    // instead of 5929.
    return blurPass(blurPass(source, true, weights), false, weights);
}

QImage BlurUtils::MenuBlur::apply(const QImage& behind) const {
    if (behind.isNull()) {
        return behind;
    }
    // A side under 4 pixels would divide down to 0, hence the floor of 1.
    const QSize small(std::max(1, behind.width() / kReduction),
                      std::max(1, behind.height() / kReduction));
    const QImage reduced = behind.convertToFormat(QImage::Format_ARGB32)
                               .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage blurred = blurPass(blurPass(reduced, true, menuKernel()), false, menuKernel());
    // The matrix runs before enlarging, while there are about a sixteenth as many pixels.
    return applyMatrix(blurred, matrix)
        .scaled(behind.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace tarnwell
