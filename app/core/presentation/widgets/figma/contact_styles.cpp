/*
 * Defines how contact texts look, as plain styles and as ready-made runs. The device manager picks
 * the font for the given widget from a medium and a large choice, and a colour is then set on it.
 * The runs made here carry no tap handler; ContactLinks::linked() adds one.
 */
#include "contact_styles.h"

#include "core/presentation/device/device_manager.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "figma_colors.h"

namespace tarnwell {

namespace {

// Shared by phoneLink() and value(), which differ only in colour; a change here also reaches
// emailListLink(), phoneLinkRun() and separator().
TextStyle deviceSemiBold(const QWidget* context) {
    return DeviceManager::getFontByOrientationAndDeviceType(
        FigmaTextTheme::BodySemiBoldM(), FigmaTextTheme::BodySemiBoldL(), context);
}

}  // namespace

TextStyle ContactStyles::phoneLink(const QWidget* context) {
    return deviceSemiBold(context).withColor(FigmaColors::kAccent);
}

TextRun ContactStyles::phoneLinkRun(const QString& number, const QWidget* context) {
    return TextRun{.text = number, .style = phoneLink(context)};
}

TextRun ContactStyles::emailListLink(const QString& address, const QWidget* context) {
    return TextRun{.text = address, .style = phoneLink(context), .underline = true};
}

TextRun ContactStyles::emailLink(const QString& address, const QWidget* context) {
    // The medium font stands in both places, so the large one cannot be picked here as it can in
    // emailListLink().
    const TextStyle style = DeviceManager::getFontByOrientationAndDeviceType(
        FigmaTextTheme::BodySemiBoldM(), FigmaTextTheme::BodySemiBoldM(), context);
    return TextRun{.text = address,
                   .style = style.withColor(FigmaColors::kAccent),
                   .underline = true,
                   .lift = 5};
}

TextRun ContactStyles::separator(const QWidget* context) {
    // Takes the value colour, so a comma does not look like part of the links beside it.
    return TextRun{.text = QStringLiteral(", "), .style = value(context)};
}

TextStyle ContactStyles::regular(const QWidget* context) {
    return DeviceManager::getFontByOrientationAndDeviceType(FigmaTextTheme::BodyRegularM(),
                                                            FigmaTextTheme::BodyRegularL(), context)
        .withColor(FigmaColors::kRegularText);
}

TextStyle ContactStyles::value(const QWidget* context) {
    return deviceSemiBold(context).withColor(FigmaColors::kValueText);
}

}  // namespace tarnwell
