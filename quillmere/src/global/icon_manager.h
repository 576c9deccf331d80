#pragma once

#include <optional>

#include "quillmere/src/global/svg_icon.h"

namespace quillmere {

class ViewContext;

// The engine's icons at the sizes of the device class: larger on a tablet in portrait.
class IconManager {
public:
    static constexpr double kIconL = 24;
    static constexpr double kIconM = 20;
    static constexpr double kIconS = 16;

    // 24 on a tablet in portrait, else 20.
    static double getDeviceIconLOrIconM(const ViewContext& context);
    // 20 on a tablet in portrait, else 16.
    static double getDeviceIconMOrIconS(const ViewContext& context);
    // 36 on a tablet in portrait, else 28.
    static double getFormFieldIconSize(const ViewContext& context);
    static SvgIcon getSpecificSizeIcon(const QString& name, double size);

    // Large or medium.
    static SvgIcon getDropdownEnabledIcon(const ViewContext& context);
    static SvgIcon getDropdownDisabledIcon(const ViewContext& context);
    static SvgIcon getClose(const ViewContext& context);
    static SvgIcon getPinMarker(const ViewContext& context);
    static SvgIcon getExpandMore(const ViewContext& context);
    static SvgIcon getExpandLess(const ViewContext& context);
    static SvgIcon getOutlineDelete(const ViewContext& context);
    static SvgIcon getOutlineAdd(const ViewContext& context);

    // The given size, else large or medium.
    static SvgIcon getPin(const ViewContext& context, std::optional<double> size = std::nullopt);
    static SvgIcon getPinSelected(const ViewContext& context,
                                  std::optional<double> size = std::nullopt);
    static SvgIcon getPolyline(const ViewContext& context,
                               std::optional<double> size = std::nullopt);
    static SvgIcon getPolylineSelected(const ViewContext& context,
                                       std::optional<double> size = std::nullopt);
    static SvgIcon getPolygon(const ViewContext& context,
                              std::optional<double> size = std::nullopt);
    static SvgIcon getPolygonSelected(const ViewContext& context,
                                      std::optional<double> size = std::nullopt);

    // The given size.
    static SvgIcon getCamera(double size);
    static SvgIcon getVideoCapture(double size);
    static SvgIcon getPenSize1(double size);
    static SvgIcon getPenSize2(double size);
    static SvgIcon getPenSize3(double size);
    static SvgIcon getPenSize4(double size);
    static SvgIcon getPenSize5(double size);

    // Always 20.
    static SvgIcon getCameraFlip();
    static SvgIcon getFlashOn();
    static SvgIcon getFlashOff();

    // Medium or small.
    static SvgIcon getAddLocation(const ViewContext& context);
    static SvgIcon getInactiveLocation(const ViewContext& context);
    static SvgIcon getActiveSignatureIcon(const ViewContext& context);
    static SvgIcon getInactiveSignatureIcon(const ViewContext& context);

    // The large variant at 20 on a tablet in portrait, else the small one at 16.
    static SvgIcon getCheckboxChecked(const ViewContext& context);
    static SvgIcon getCheckboxUnchecked(const ViewContext& context);
    static SvgIcon getRadioButtonChecked(const ViewContext& context);
    static SvgIcon getRadioButtonUnchecked(const ViewContext& context);

private:
    static SvgIcon largeOrMedium(const QString& name, const ViewContext& context);
    static SvgIcon mediumOrSmall(const QString& name, const ViewContext& context);
    static SvgIcon givenOrLargeOrMedium(const QString& name, const ViewContext& context,
                                        std::optional<double> size);
    static SvgIcon largeOrSmallVariant(const QString& large, const QString& small,
                                       const ViewContext& context);
};

}  // namespace quillmere
