#pragma once

#include <QObject>

#include "pull_down_button_theme.h"

class QWidget;

namespace tarnwell {

// Gives the views below `scope` a button-wide theme; it lives as long as the scope.
class PullDownButtonInheritedTheme : public QObject {
    Q_OBJECT
public:
    PullDownButtonInheritedTheme(PullDownButtonTheme theme, QWidget* scope);

    const PullDownButtonTheme& theme() const { return theme_; }
    // The nearest one held by the view or one of its ancestors, or null.
    static const PullDownButtonTheme* maybeOf(const QWidget* view);

private:
    PullDownButtonTheme theme_;
};

}  // namespace tarnwell
