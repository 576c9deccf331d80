/*
 * Builds the widget for one menu entry and decides what a tap on it does. The theme is resolved
 * first, then a small, medium or large layout is made and placed inside a press-and-hover button.
 * A tap goes through the entry's handler, which by default hands the action to the enclosing menu
 * route or, without one, runs it directly.
 */
#include "pull_down_menu_item.h"

#include "actions_row_size_config.h"
#include "large_item.h"
#include "medium_item.h"
#include "menu_action_button.h"
#include "menu_config.h"
#include "pull_down_menu_route.h"
#include "small_item.h"
#include "text_utils.h"

namespace tarnwell {

namespace {

// Dereferences theme fields without checks, so it needs a resolved theme; a raw one may have empty
// fields.
QWidget* layoutFor(const PullDownMenuItem& item, const PullDownMenuItemTheme& theme,
                   const MenuContext& context, QWidget* parent) {
    const double scale = context.textScaleFactor;
    switch (ActionsRowSizeConfig::of(parent)) {
        case ElementSize::small:
            return new SmallItem(item.icon, theme.iconActionTextStyle->color.value_or(Qt::black),
                                 *theme.onHoverTextColor, scale);
        case ElementSize::medium:
            return new MediumItem(item.icon, item.title, *theme.iconActionTextStyle,
                                  *theme.onHoverTextColor, scale);
        case ElementSize::large:
            break;
    }
    LargeItem::Look look;
    look.textStyle = *theme.textStyle;
    look.pressedTextStyle = *theme.onPressedTextStyle;
    look.hoverTextColor = *theme.onHoverTextColor;
    look.minHeight = ElementSize::resolveLarge(context);
    look.maxLines = TextUtils::isInAccessibilityMode(context) ? 3 : 2;
    look.hasLeading = MenuConfig::of(parent);
    look.textScaleFactor = scale;
    return new LargeItem(item.title, look);
}

}  // namespace

QWidget* PullDownMenuItem::build(QWidget* parent) const {
    const MenuContext context = MenuContext::of(parent);
    // The entry's own theme goes in as the first choice, ahead of the button-wide theme and the
    // defaults.
    const PullDownMenuItemTheme theme = PullDownMenuItemTheme::resolve(context, itemTheme);
    auto* button = new MenuActionButton({}, *theme.onPressedBackgroundColor,
                                        *theme.onHoverBackgroundColor, parent);
    button->setObjectName(QStringLiteral("pullDownMenuItem"));
    button->setChild(layoutFor(*this, theme, context, parent));
    button->setEnabledForInput(enabled);
    // An explicitly emptied handler falls back to the default, since calling an empty
    // std::function throws.
    const TapHandler handler = tapHandler ? tapHandler : &PullDownMenuItem::defaultTapHandler;
    // The handler and action are captured by value, so the button does not depend on this entry
    // staying alive.
    button->setOnTap([button, handler, action = onTap] { handler(button, action); });
    // One node for assistive technology: an enabled button named by the title.
    button->setAccessibleName(title);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void PullDownMenuItem::defaultTapHandler(QWidget* context, Action action) {
    if (PullDownMenuRoute* route = PullDownMenuRoute::of(context)) {
        route->pop(std::move(action));
        return;
    }
    noPopTapHandler(std::move(action));
}

// An entry without an action is allowed; its tap then does nothing.
void PullDownMenuItem::noPopTapHandler(Action action) {
    if (action) {
        action();
    }
}

}  // namespace tarnwell
