#pragma once

#include <QMenu>
#include <functional>

namespace tarnwell {

// The account menu: "Sign out", then "Change environment", on white with rounded corners.
class UserMenuList : public QMenu {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> signOut;
        std::function<void()> changeEnvironment;
    };

    // Opens below the given menu button when popped up.
    UserMenuList(QWidget* button, Actions actions);

    // The actions the account tab runs: the sign-out request to the sign-in state holder of the
    // view's providers, and the picker's route.
    static Actions defaultActions(QWidget* view);

    QWidget* button() const { return button_; }

private:
    QWidget* button_;
};

}  // namespace tarnwell
