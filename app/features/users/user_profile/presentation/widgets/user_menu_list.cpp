/*
 * Turns a pull-down button into the account menu and supplies the two things it can do. The
 * constructor hands the base class a complete settings object, whose builders make the entries and
 * the round button when the base class calls them. The look comes from the static theme functions,
 * and defaultActions makes callbacks that find their targets only when tapped.
 */
#include "user_menu_list.h"

#include <QDebug>
#include <QPointer>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "features/authentication/presentation/bloc/authentication_state_holder.h"
#include "features/users/user_profile/presentation/user_account_texts.h"
#include "user_menu_avatar_button.h"

namespace tarnwell {

namespace {

PullDownButton::Settings settingsFor(UserMenuList::Actions actions) {
    PullDownButton::Settings settings;
    // Captured by value, because the builder is returned inside the settings and outlives the
    // parameter.
    settings.itemBuilder = [actions](QWidget*) {
        return UserMenuList::entries(actions);
    };
    settings.buttonBuilder = [](QWidget* parent, std::function<void()> open) -> QWidget* {
        auto* button = new UserMenuAvatarButton(parent);
        // The button is also the connection's context, so the copied open callback is dropped
        // together with the button.
        QObject::connect(button, &QAbstractButton::clicked, button, [open] { open(); });
        return button;
    };
    settings.position = PullDownMenuPosition::automatic;
    settings.itemsOrder = PullDownMenuItemsOrder::downwards;
    settings.menuOffset = 16;
    settings.routeTheme = UserMenuList::routeTheme();
    return settings;
}

MenuTextStyle titleStyle(int weight, QColor color) {
    MenuTextStyle style;
    style.size = 16;
    style.weight = weight;
    style.height = 1.5;
    style.color = color;
    return style;
}

}  // namespace

UserMenuList::UserMenuList(Actions actions, QWidget* parent)
    : PullDownButton(settingsFor(std::move(actions)), parent) {
    setObjectName(QStringLiteral("userMenuList"));
}

std::vector<PullDownMenuEntry> UserMenuList::entries(const Actions& actions) {
    PullDownMenuItem signOut;
    signOut.title = UserAccountTexts::kSignOut;
    signOut.onTap = actions.signOut;
    signOut.itemTheme = itemTheme();
    PullDownMenuItem changeEnvironment;
    changeEnvironment.title = UserAccountTexts::kChangeEnvironment;
    changeEnvironment.onTap = actions.changeEnvironment;
    changeEnvironment.itemTheme = itemTheme();
    return {signOut, changeEnvironment};
}

PullDownMenuRouteTheme UserMenuList::routeTheme() {
    PullDownMenuRouteTheme theme;
    theme.backgroundColor = QColor(Qt::white);
    theme.borderRadius = 16;
    return theme;
}

PullDownMenuItemTheme UserMenuList::itemTheme() {
    PullDownMenuItemTheme theme;
    theme.textStyle = titleStyle(400, QColor::fromRgb(0x212121));
    // A pressed item gets white, heavier text because its background turns violet, on which the
    // dark text would be hard to read.
    theme.onPressedTextStyle = titleStyle(500, QColor(Qt::white));
    theme.onPressedBackgroundColor = QColor::fromRgb(0x7827FF);
    return theme;
}

UserMenuList::Actions UserMenuList::defaultActions(QWidget* view) {
    // The menu item may be tapped after the view is destroyed; the guard is null by then, where a
    // plain pointer would dangle.
    QPointer<QWidget> guard(view);
    auto signOut = [guard] {
        TopLevelBlocs* blocs = guard ? TopLevelBlocs::of(guard) : nullptr;
        // One warning covers a destroyed view, a view without providers, and providers that lack
        // the holder.
        if (blocs == nullptr || !blocs->has<AuthenticationStateHolder>()) {
            qWarning() << "No sign-in state holder to sign out with";
            return;
        }
        blocs->get<AuthenticationStateHolder>()->add(AuthenticationLogoutRequested{});
    };
    auto changeEnvironment = [] {
        // The router is looked up at the tap, not when the action is made; without one the tap
        // does nothing.
        if (AppRouter* router = AppRouter::appRouter()) {
            router->goNamed(AppRoutes::kErpInstanceListScreen);
        }
    };
    return Actions{signOut, changeEnvironment};
}

}  // namespace tarnwell
