#pragma once

#include <QIcon>
#include <QString>
#include <functional>
#include <optional>

#include "pull_down_menu_item_theme.h"

class QWidget;

namespace tarnwell {

// One entry of a pull-down menu: a title and the action its tap chooses.
struct PullDownMenuItem {
    using Action = std::function<void()>;
    using TapHandler = std::function<void(QWidget* context, Action action)>;

    Action onTap;
    TapHandler tapHandler = &PullDownMenuItem::defaultTapHandler;
    bool enabled = true;
    QString title;
    std::optional<PullDownMenuItemTheme> itemTheme;
    bool isDestructive = false;
    // Shown by the medium and small layouts of a row of actions.
    QIcon icon;

    // The entry's row: its layout by the size of the row of actions around the parent (large in a
    // list) inside a press-and-hover button.
    QWidget* build(QWidget* parent) const;

    // Inside a pull-down menu, closes it with the action as its result (the button runs it once
    // the menu has gone); elsewhere runs it at once.
    static void defaultTapHandler(QWidget* context, Action action);
    static void noPopTapHandler(Action action);
};

}  // namespace tarnwell
