#pragma once

#include <QColor>
#include <QImage>
#include <array>

#include "menu_context.h"

namespace tarnwell {

// The backdrop of a translucent menu: what lies behind, blurred and made more saturated.
class BlurUtils {
public:
    static constexpr double kSigma = 50;

    // A composed filter: a Gaussian blur, then a saturation matrix.
    struct MenuBlur {
        double sigma = kSigma;
        double saturation = 1;
        std::array<double, 20> matrix{};

        QImage apply(const QImage& behind) const;
    };

    // Only a colour that is not fully opaque lets the backdrop through.
    static bool useBackdropFilter(const QColor& color);
    // Saturation 1.21 in a light theme, 1.9 in a dark one.
    static MenuBlur menuBlur(const MenuContext& context);
    // The 4 × 5 colour matrix, row after row (red, green, blue, alpha; offset last).
    static std::array<double, 20> matrixWithSaturation(double saturation);
    // A Gaussian blur of any sigma, edges extended; for shadows.
    static QImage gaussian(const QImage& image, double sigma);
    static QImage applyMatrix(const QImage& image, const std::array<double, 20>& matrix);
};

}  // namespace tarnwell
