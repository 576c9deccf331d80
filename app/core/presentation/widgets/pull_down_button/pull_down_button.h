#pragma once

#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "menu_separator.h"
#include "pull_down_menu_enums.h"
#include "pull_down_menu_route_theme.h"

namespace tarnwell {

class PullDownMenuRoute;

// A button that opens a pull-down menu next to itself. The chosen entry's action runs on the
// button's side once the menu has closed, and only while the button still exists.
class PullDownButton : public QWidget {
    Q_OBJECT
public:
    using ItemBuilder = std::function<std::vector<PullDownMenuEntry>(QWidget* context)>;
    // Makes the button's view under the parent; the view calls `open` on a press.
    using ButtonBuilder = std::function<QWidget*(QWidget* parent, std::function<void()> open)>;
    // Gives the button's view the look of the state.
    using AnimationBuilder = std::function<void(PullDownButtonAnimationState, QWidget* button)>;

    struct Settings {
        ItemBuilder itemBuilder;
        ButtonBuilder buttonBuilder;
        PullDownMenuPosition position = PullDownMenuPosition::automatic;
        PullDownMenuItemsOrder itemsOrder = PullDownMenuItemsOrder::downwards;
        double menuOffset = 16;
        std::optional<PullDownMenuRouteTheme> routeTheme;
        AnimationBuilder animationBuilder = &PullDownButton::defaultAnimationBuilder;
    };

    explicit PullDownButton(Settings settings, QWidget* parent = nullptr);

    // Opens the menu, unless the item builder gives no entries.
    void showButtonMenu();
    PullDownButtonAnimationState animationState() const { return state_; }
    QWidget* buttonView() const { return view_; }
    // The open menu, or null.
    PullDownMenuRoute* route() const;

    // While opened, the view's button colour (the theme's secondary) becomes the on-secondary.
    static void defaultAnimationBuilder(PullDownButtonAnimationState state, QWidget* button);
    // The button's rectangle in the ancestor's coordinates; a button taller than the ancestor
    // gets a normalised anchor.
    static QRectF getRect(const QWidget* button, const QWidget* ancestor);

signals:
    void animationStateChanged(PullDownButtonAnimationState state);
    // The menu closed and its chosen action, if any, has run.
    void menuFinished();

private:
    void setState(PullDownButtonAnimationState state);
    void completed(std::function<void()> action);

    Settings settings_;
    QWidget* view_ = nullptr;
    QPointer<PullDownMenuRoute> route_;
    PullDownButtonAnimationState state_ = PullDownButtonAnimationState::closed;
};

}  // namespace tarnwell
