#pragma once

#include <QString>

#include "text_theme.h"

class QWidget;

namespace tarnwell {

// The theme's text roles by name. A view that shows text in a role names the role, and the
// theme's style sheet gives it the role's font and colour, so a change of theme restyles it.
enum class TextRole {
    headlineMedium,
    headlineSmall,
    titleLarge,
    titleMedium,
    bodyLarge,
    bodyMedium,
    bodySmall,
    labelLarge,
    labelMedium,
    labelSmall
};

inline constexpr TextRole kTextRoles[] = {
    TextRole::headlineMedium, TextRole::headlineSmall, TextRole::titleLarge, TextRole::titleMedium,
    TextRole::bodyLarge,      TextRole::bodyMedium,    TextRole::bodySmall,  TextRole::labelLarge,
    TextRole::labelMedium,    TextRole::labelSmall};

// The dynamic property that carries the role's name.
inline constexpr char kTextRoleProperty[] = "textRole";

QString textRoleName(TextRole role);
const TextStyle& textStyleOf(const TextTheme& theme, TextRole role);
void setTextRole(QWidget* view, TextRole role);

}  // namespace tarnwell
