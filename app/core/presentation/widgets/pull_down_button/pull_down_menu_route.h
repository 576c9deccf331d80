#pragma once

#include <QImage>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "menu_separator.h"
#include "popup_menu_route_layout.h"
#include "pull_down_menu_enums.h"
#include "pull_down_menu_route_theme.h"

namespace tarnwell {

class MenuTransitionView;
class RoutePullDownMenu;
class SwipeRegion;

// The open menu: a transparent barrier over the whole window with the panel on it. A tap on the
// barrier, Escape or the loss of the button closes it with no result; an entry closes it with
// its action. It opens and closes over 300 ms and then reports its result once.
class PullDownMenuRoute : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<void()>;
    using Completion = std::function<void(Action)>;

    struct Settings {
        std::vector<PullDownMenuEntry> items;
        QString barrierLabel;
        std::optional<PullDownMenuRouteTheme> routeTheme;
        QRectF buttonRect;
        MenuAlignment alignment = MenuAlignment::topRight;
        PullDownMenuPosition menuPosition = PullDownMenuPosition::automatic;
        PullDownMenuItemsOrder itemsOrder = PullDownMenuItemsOrder::downwards;
        bool hasLeading = false;
        double menuOffset = 16;
    };

    // On the navigator (the window the button is in), following the button while it exists.
    PullDownMenuRoute(QWidget* navigator, QWidget* button, Settings settings,
                      Completion completion);

    void push();
    // Closes the menu with a result. Once the menu is closing, further results are ignored: the
    // first choice is the one that counts.
    void pop(Action result);
    bool isClosing() const { return closing_; }

    // The route the view is part of, or null.
    static PullDownMenuRoute* of(const QWidget* view);

    RoutePullDownMenu* menu() const { return menu_; }
    const PopupMenuRouteLayout& layout() const { return layout_; }
    // The animation's current value, curved (it overshoots 1 while opening).
    double animationValue() const;
    SwipeRegion* swipeRegion() const { return swipe_; }

signals:
    void opened();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PopupMenuRouteLayout layoutFor(const QRectF& buttonRect) const;
    void relayout();
    void followButton();
    void captureBackdrop();
    void startTransition(bool forward);
    void onAnimationValue(double value);
    void onAnimationFinished();
    const QImage& shadowImage();

    QPointer<QWidget> navigator_;
    QPointer<QWidget> button_;
    Completion completion_;
    PopupMenuRouteLayout layout_;
    SwipeRegion* swipe_;
    RoutePullDownMenu* menu_;
    MenuTransitionView* transition_;
    QVariantAnimation animation_;
    QPointer<QWidget> focusBefore_;
    QImage shadow_;
    Action result_;
    bool closing_ = false;
    bool barrierPressed_ = false;
    bool completed_ = false;
};

}  // namespace tarnwell
