/*
 * Compares two themes by value, slot by slot. The equality operator joins one helper for each
 * nested group with direct comparisons of the remaining slots, and stops at the first difference.
 * A field added to one of the theme's structs has to be added here by hand, or themes that differ
 * only in that field count as equal.
 */
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

namespace {

// Two optional colours match when both are absent or both hold the same colour; an absent one
// differs from any colour that is set.
bool sameColors(const EngineTheme::ColorScheme& left, const EngineTheme::ColorScheme& right) {
    return left.surface == right.surface && left.onSurface == right.onSurface
           && left.primary == right.primary && left.primaryDark == right.primaryDark
           && left.onPrimary == right.onPrimary && left.error == right.error
           && left.onError == right.onError && left.shadow == right.shadow
           && left.disabled == right.disabled && left.divider == right.divider
           && left.hint == right.hint && left.primaryContainer == right.primaryContainer
           && left.surfaceContainer == right.surfaceContainer && left.secondary == right.secondary
           && left.secondaryContainer == right.secondaryContainer;
}

bool sameTexts(const EngineTheme::TextTheme& left, const EngineTheme::TextTheme& right) {
    return left.headlineMedium == right.headlineMedium && left.headlineSmall == right.headlineSmall
           && left.labelLarge == right.labelLarge && left.titleMedium == right.titleMedium
           && left.bodyMedium == right.bodyMedium && left.bodySmall == right.bodySmall;
}

bool sameButtons(const std::optional<EngineTheme::ElevatedButtonStyle>& left,
                 const std::optional<EngineTheme::ElevatedButtonStyle>& right) {
    // Past this check both styles are present, so the dereferences below are valid.
    if (!left || !right) {
        return left.has_value() == right.has_value();
    }
    // Elevation and radius are compared exactly, without a tolerance.
    return left->background == right->background && left->foreground == right->foreground
           && left->text == right->text && left->elevation == right->elevation
           && left->radius == right->radius;
}

}  // namespace

bool EngineTheme::operator==(const EngineTheme& other) const {
    return sameColors(colorScheme, other.colorScheme) && sameTexts(textTheme, other.textTheme)
           && sameButtons(elevatedButton, other.elevatedButton) && helperStyle == other.helperStyle
           && focusedInputBorder == other.focusedInputBorder;
}

}  // namespace quillmere
