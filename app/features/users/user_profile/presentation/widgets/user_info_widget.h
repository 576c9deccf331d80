#pragma once

#include <QWidget>

namespace tarnwell {

class UserMenuList;

// Who is signed in: the avatar, the user's and the tenant's names (each at most three lines),
// and at the right end the button of the account menu.
class UserInfoWidget : public QWidget {
    Q_OBJECT
public:
    UserInfoWidget(const QString& userName, const QString& tenantName, QWidget* parent = nullptr);

    // The account menu's round button; its press opens the menu.
    QWidget* menuButton() const;
    UserMenuList* menu() const { return menu_; }

private:
    UserMenuList* menu_;
};

}  // namespace tarnwell
