/*
 * Paints a filled disc and, on top, the menu's SVG when its file was found at construction, or
 * else three strokes drawn by hand.
 */
#include "user_menu_avatar_button.h"

#include <QFile>
#include <QPainter>

#include "core/presentation/assets/app_assets.h"

namespace tarnwell {

namespace {

const QString kMenuIcon = QStringLiteral("assets/icons/user_account_menu_list.svg");
constexpr int kIconSide = 24;

}  // namespace

UserMenuAvatarButton::UserMenuAvatarButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("userMenuButton"));
    setAccessibleName(QStringLiteral("Account menu"));
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    const QString file = AppAssets::path(kMenuIcon);
    // The file is looked for only here, so icon_ stays null when it is absent and paintEvent takes
    // the stroke branch on each paint.
    if (QFile::exists(file)) {
        icon_ = QIcon(file);
    }
}

void UserMenuAvatarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Button));
    painter.drawEllipse(rect());
    const QRect box((width() - kIconSide) / 2, (height() - kIconSide) / 2, kIconSide, kIconSide);
    if (!icon_.isNull()) {
        icon_.paint(&painter, box);
        return;
    }
    // Without the drawing, its three lines.
    painter.setPen(QPen(QColor(0x78, 0x27, 0xFF), 2, Qt::SolidLine, Qt::RoundCap));
    // On the 40-pixel side the box starts at 8, so the strokes lie at y 15, 20 and 25, the middle
    // one at half the height.
    for (int line = 0; line < 3; ++line) {
        const int y = box.top() + 7 + line * 5;
        painter.drawLine(box.left() + 5, y, box.right() - 5, y);
    }
}

}  // namespace tarnwell
