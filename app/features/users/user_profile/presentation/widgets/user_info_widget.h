#pragma once

#include <QWidget>

class QToolButton;

namespace tarnwell {

class UserMenuList;

// Who is signed in: the avatar, the user's and the tenant's names (each at most three lines),
// and at the right end the button of the account menu.
class UserInfoWidget : public QWidget {
    Q_OBJECT
public:
    UserInfoWidget(const QString& userName, const QString& tenantName, QWidget* parent = nullptr);

    QToolButton* menuButton() const { return menuButton_; }
    UserMenuList* menu() const { return menu_; }

private:
    QToolButton* menuButton_;
    UserMenuList* menu_;
};

}  // namespace tarnwell
