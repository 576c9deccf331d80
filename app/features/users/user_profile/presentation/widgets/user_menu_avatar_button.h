#pragma once

#include <QAbstractButton>
#include <QIcon>

namespace tarnwell {

// The round button of the account menu: its drawing on a disc of the palette's button colour,
// which the menu's button sets to the theme's secondary colour, or on-secondary while open.
class UserMenuAvatarButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSide = 40;

    explicit UserMenuAvatarButton(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(kSide, kSide); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon icon_;
};

}  // namespace tarnwell
