/*
 * Hosts the view made by buttonBuilder and opens one menu at a time from it. showButtonMenu()
 * measures the button, gathers the entries, switches to the opened state and calls showMenu().
 * When the menu is done, its callback reaches completed(), which switches back to closed, runs the
 * action if there is one and emits menuFinished(). A non-null route_ means a menu is open, and
 * state changes go through setState(), so the animation builder and the signal stay in step.
 */
#include "pull_down_button.h"

#include <QVBoxLayout>

#include "core/presentation/theme/app_theme.h"
#include "position_utils.h"
#include "pull_down_menu_route.h"
#include "show_menu.h"

namespace tarnwell {

PullDownButton::PullDownButton(Settings settings, QWidget* parent)
    : QWidget(parent), settings_(std::move(settings)) {
    setObjectName(QStringLiteral("pullDownButton"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The builder may keep the callback longer than the button lives; the QPointer turns null by
    // then.
    QPointer<PullDownButton> self(this);
    view_ = settings_.buttonBuilder(this, [self] {
        if (self != nullptr) {
            self->showButtonMenu();
        }
    });
    layout->addWidget(view_);
    if (settings_.animationBuilder) {
        // The first call has to be made here, as setState() does nothing while the state is
        // unchanged.
        settings_.animationBuilder(state_, view_);
    }
}

PullDownMenuRoute* PullDownButton::route() const {
    return route_;
}

void PullDownButton::showButtonMenu() {
    if (route_ != nullptr) {
        return;
    }
    // The top-level window plays the part of the screen: the button is measured in its coordinates
    // and its size decides the alignment.
    QWidget* navigator = window();
    const QRectF buttonRect = getRect(this, navigator);
    const MenuAlignment alignment =
        PositionUtils::animationAlignment(buttonRect, QSizeF(navigator->size()));
    std::vector<PullDownMenuEntry> items =
        settings_.itemBuilder ? settings_.itemBuilder(this) : std::vector<PullDownMenuEntry>{};
    // Leaves before any state changes, so an empty menu causes no animation and no signal.
    if (items.empty()) {
        return;
    }
    setState(PullDownButtonAnimationState::opened);
    QPointer<PullDownButton> self(this);
    route_ = showMenu(this, std::move(items), buttonRect, settings_.routeTheme, alignment,
                      [self](std::function<void()> action) {
                          // A button gone meanwhile runs nothing.
                          if (self != nullptr) {
                              self->completed(std::move(action));
                          }
                      });
}

void PullDownButton::completed(std::function<void()> action) {
    // Cleared before the action runs, so an action may open the menu again; otherwise
    // showButtonMenu() would return at once.
    route_ = nullptr;
    setState(PullDownButtonAnimationState::closed);
    if (action) {
        action();
    }
    emit menuFinished();
}

void PullDownButton::setState(PullDownButtonAnimationState state) {
    if (state_ == state) {
        return;
    }
    state_ = state;
    if (settings_.animationBuilder) {
        settings_.animationBuilder(state_, view_);
    }
    emit animationStateChanged(state_);
}

void PullDownButton::defaultAnimationBuilder(PullDownButtonAnimationState state, QWidget* button) {
    const ColorScheme& scheme = getAppTheme(button).colorScheme;
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, state == PullDownButtonAnimationState::opened
                                           ? scheme.onSecondary
                                           : scheme.secondary);
    button->setPalette(palette);
    button->update();
}

QRectF PullDownButton::getRect(const QWidget* button, const QWidget* ancestor) {
    // The ancestor must be a parent of the button, directly or further up, for mapTo() to work.
    const QPointF topLeft = button->mapTo(ancestor, QPointF(0, 0));
    const QPointF bottomRight = button->mapTo(ancestor, QPointF(button->width(), button->height()));
    const QRectF rect(topLeft, bottomRight);
    const QSizeF screen(ancestor->size());
    // A button of exactly the screen's height keeps its own rect; only a taller one is replaced,
    // with no padding taken into account.
    if (rect.height() > screen.height()) {
        return PositionUtils::normalizeLargeRect(rect, screen, QMarginsF());
    }
    return rect;
}

}  // namespace tarnwell
