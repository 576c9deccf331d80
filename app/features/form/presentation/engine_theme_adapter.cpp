/*
 * Copies the colours, text styles and button look of the application's ThemeData into the forms
 * engine's own theme type. forView looks up the theme for a widget and passes it to fromTheme,
 * which fills colours and texts through the two local helpers and sets the button, helper style
 * and focused border itself. A theme once built is not updated, so a change in the application's
 * theme needs a new call.
 */
#include "engine_theme_adapter.h"

#include "core/presentation/theme/app_theme.h"

namespace tarnwell {

namespace {

// Most slots come from the colour scheme; primaryDark, disabled, divider and hint are taken from
// other parts of the theme.
quillmere::EngineTheme::ColorScheme engineColors(const ThemeData& theme) {
    const ColorScheme& scheme = theme.colorScheme;
    quillmere::EngineTheme::ColorScheme colors;
    colors.surface = scheme.surface;
    colors.onSurface = scheme.onSurface;
    colors.primary = scheme.primary;
    colors.primaryDark = theme.primaryColorDark;
    colors.onPrimary = scheme.onPrimary;
    colors.error = scheme.error;
    colors.onError = scheme.onError;
    colors.shadow = scheme.shadow;
    colors.disabled = theme.disabledColor;
    colors.divider = theme.inputDecoration.enabledBorder.color;
    // The hint style and its colour can each be missing, so both are tested before the colour is
    // read. Without either, hints take the disabled colour.
    colors.hint = theme.inputDecoration.hintStyle && theme.inputDecoration.hintStyle->color
                      ? *theme.inputDecoration.hintStyle->color
                      : theme.disabledColor;
    colors.primaryContainer = scheme.primaryContainer;
    colors.surfaceContainer = scheme.surfaceContainer;
    colors.secondary = scheme.secondary;
    colors.secondaryContainer = scheme.secondaryContainer;
    return colors;
}

// Designated initializers must follow the order in which the engine's TextTheme declares its
// members.
quillmere::EngineTheme::TextTheme engineTexts(const TextTheme& text) {
    return {.headlineMedium = text.headlineMedium,
            .headlineSmall = text.headlineSmall,
            .labelLarge = text.labelLarge,
            .titleMedium = text.titleMedium,
            .bodyMedium = text.bodyMedium,
            .bodySmall = text.bodySmall};
}

}  // namespace

quillmere::EngineTheme EngineThemeAdapter::fromTheme(const ThemeData& theme) {
    quillmere::EngineTheme engine;
    engine.colorScheme = engineColors(theme);
    engine.textTheme = engineTexts(theme.textTheme);
    engine.elevatedButton =
        quillmere::EngineTheme::ElevatedButtonStyle{.background = theme.elevatedButton.background,
                                                    .foreground = theme.elevatedButton.foreground,
                                                    .text = theme.elevatedButton.text,
                                                    .elevation = theme.elevatedButton.elevation,
                                                    .radius = theme.elevatedButton.radius};
    engine.helperStyle = theme.inputDecoration.helperStyle;
    engine.focusedInputBorder = theme.inputDecoration.focusedBorder.color;
    return engine;
}

std::shared_ptr<const quillmere::EngineTheme> EngineThemeAdapter::forView(const QWidget* context) {
    return std::make_shared<const quillmere::EngineTheme>(fromTheme(getAppTheme(context)));
}

}  // namespace tarnwell
