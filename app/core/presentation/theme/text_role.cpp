/*
 * Maps text roles to names and to the styles of a theme. A view is tagged with its role's name
 * rather than given a font, so the tag does not depend on which theme is in use.
 */
#include "text_role.h"

#include <QWidget>

namespace tarnwell {

QString textRoleName(TextRole role) {
    switch (role) {
        case TextRole::headlineMedium:
            return QStringLiteral("headlineMedium");
        case TextRole::headlineSmall:
            return QStringLiteral("headlineSmall");
        case TextRole::titleLarge:
            return QStringLiteral("titleLarge");
        case TextRole::titleMedium:
            return QStringLiteral("titleMedium");
        case TextRole::bodyLarge:
            return QStringLiteral("bodyLarge");
        case TextRole::bodyMedium:
            return QStringLiteral("bodyMedium");
        case TextRole::bodySmall:
            return QStringLiteral("bodySmall");
        case TextRole::labelLarge:
            return QStringLiteral("labelLarge");
        case TextRole::labelMedium:
            return QStringLiteral("labelMedium");
        // Leaves the switch for the shared return below, so the function returns a value on every
        // path. Without a default case, compilers can warn when a new role is not handled.
        case TextRole::labelSmall:
            break;
    }
    return QStringLiteral("labelSmall");
}

// The result refers into the theme passed in, so that theme must outlive it; do not pass a
// temporary and keep the reference.
const TextStyle& textStyleOf(const TextTheme& theme, TextRole role) {
    switch (role) {
        case TextRole::headlineMedium:
            return theme.headlineMedium;
        case TextRole::headlineSmall:
            return theme.headlineSmall;
        case TextRole::titleLarge:
            return theme.titleLarge;
        case TextRole::titleMedium:
            return theme.titleMedium;
        case TextRole::bodyLarge:
            return theme.bodyLarge;
        case TextRole::bodyMedium:
            return theme.bodyMedium;
        case TextRole::bodySmall:
            return theme.bodySmall;
        case TextRole::labelLarge:
            return theme.labelLarge;
        case TextRole::labelMedium:
            return theme.labelMedium;
        case TextRole::labelSmall:
            break;
    }
    return theme.labelSmall;
}

// Only records the name and sets no font here; a second call replaces the earlier role.
void setTextRole(QWidget* view, TextRole role) {
    view->setProperty(kTextRoleProperty, textRoleName(role));
}

}  // namespace tarnwell
