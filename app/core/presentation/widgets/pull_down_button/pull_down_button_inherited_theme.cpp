/*
 * Hangs a button theme on a widget as a child object and finds it again by climbing the parent
 * chain, so the nearest holder wins.
 */
#include "pull_down_button_inherited_theme.h"

#include <QWidget>

namespace tarnwell {

PullDownButtonInheritedTheme::PullDownButtonInheritedTheme(PullDownButtonTheme theme,
                                                           QWidget* scope)
    : QObject(scope), theme_(std::move(theme)) {
}

const PullDownButtonTheme* PullDownButtonInheritedTheme::maybeOf(const QWidget* view) {
    for (const QWidget* at = view; at != nullptr; at = at->parentWidget()) {
        // Direct children only; a deeper search would also find a theme scoped to some other
        // branch.
        const auto* held =
            at->findChild<PullDownButtonInheritedTheme*>(QString(), Qt::FindDirectChildrenOnly);
        if (held != nullptr) {
            return &held->theme();
        }
    }
    return nullptr;
}

}  // namespace tarnwell
