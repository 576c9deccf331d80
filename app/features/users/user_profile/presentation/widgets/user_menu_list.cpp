#include "user_menu_list.h"

#include <QDebug>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "features/authentication/presentation/bloc/authentication_state_holder.h"
#include "features/users/user_profile/presentation/user_account_texts.h"

namespace tarnwell {

UserMenuList::UserMenuList(QWidget* button, Actions actions) : QMenu(button), button_(button) {
    setObjectName(QStringLiteral("userMenuList"));
    setStyleSheet(
        QStringLiteral("QMenu { background-color: white; border-radius: 16px; padding: 8px; }"
                       "QMenu::item { padding: 10px 24px; border-radius: 8px; color: black; }"
                       "QMenu::item:selected { background-color: #EDE7F6; }"));
    QAction* signOut = addAction(UserAccountTexts::kSignOut);
    signOut->setObjectName(QStringLiteral("signOutAction"));
    connect(signOut, &QAction::triggered, this, [run = std::move(actions.signOut)] {
        if (run) {
            run();
        }
    });
    QAction* change = addAction(UserAccountTexts::kChangeEnvironment);
    change->setObjectName(QStringLiteral("changeEnvironmentAction"));
    connect(change, &QAction::triggered, this, [run = std::move(actions.changeEnvironment)] {
        if (run) {
            run();
        }
    });
}

UserMenuList::Actions UserMenuList::defaultActions(QWidget* view) {
    QPointer<QWidget> guard(view);
    auto signOut = [guard] {
        TopLevelBlocs* blocs = guard ? TopLevelBlocs::of(guard) : nullptr;
        if (blocs == nullptr || !blocs->has<AuthenticationStateHolder>()) {
            qWarning() << "No sign-in state holder to sign out with";
            return;
        }
        blocs->get<AuthenticationStateHolder>()->add(AuthenticationLogoutRequested{});
    };
    auto changeEnvironment = [] {
        if (AppRouter* router = AppRouter::appRouter()) {
            router->goNamed(AppRoutes::kErpInstanceListScreen);
        }
    };
    return Actions{signOut, changeEnvironment};
}

}  // namespace tarnwell
