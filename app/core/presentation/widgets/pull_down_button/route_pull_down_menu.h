#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "menu_separator.h"
#include "pull_down_menu_enums.h"
#include "pull_down_menu_route_theme.h"

namespace tarnwell {

class AnimatedMenuContainer;
class MenuBody;
class MenuDecoration;

// The menu's panel: a rounded, possibly translucent background around the list, as wide as the
// theme says (wider in accessibility mode). Its opening follows the route's value: the scale
// takes it as it is (so it overshoots), the fades, the reveal from the top and the shadow take it
// clamped, the shadow only after the first third.
class RoutePullDownMenu : public QWidget {
    Q_OBJECT
public:
    RoutePullDownMenu(std::vector<PullDownMenuEntry> entries,
                      std::optional<PullDownMenuRouteTheme> routeTheme, MenuAlignment alignment,
                      QWidget* parent);

    // The route animation's value.
    void setProgress(double value);
    double progress() const { return progress_; }
    double scale() const;
    double opacity() const;
    double revealFactor() const;
    // The shadow colour's share of its full strength.
    double shadowFactor() const;

    MenuAlignment alignment() const { return alignment_; }
    const PullDownMenuRouteTheme& theme() const { return theme_; }
    // The height the whole list would take.
    int naturalHeight() const;
    MenuDecoration* decoration() const { return decoration_; }
    MenuBody* body() const { return body_; }

signals:
    void widthChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PullDownMenuRouteTheme theme_;
    MenuAlignment alignment_;
    MenuDecoration* decoration_;
    AnimatedMenuContainer* container_;
    MenuBody* body_;
    double progress_ = 0;
};

}  // namespace tarnwell
