#include "user_info_widget.h"

#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/theme/text_role.h"
#include "user_menu_list.h"

namespace tarnwell {

namespace {

const QString kAvatar = QStringLiteral("assets/icons/person_avatar.svg");
constexpr int kMaxLines = 3;

// The text cut with an ellipsis where it would need more than three lines of the width.
QString elided(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    return metrics.elidedText(text, Qt::ElideRight, width * kMaxLines);
}

QLabel* nameLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Names come from the token and the server: shown as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setToolTip(text);
    label->setText(elided(text, label->font(), 260));
    return label;
}

QLabel* avatar(QWidget* parent) {
    auto* view = new QLabel(parent);
    view->setObjectName(QStringLiteral("personAvatar"));
    view->setFixedSize(48, 48);
    // The picture is itself round; the grey disc shows only where the asset is missing.
    const QString file = AppAssets::path(kAvatar);
    if (QFile::exists(file)) {
        view->setPixmap(QIcon(file).pixmap(48, 48));
    } else {
        view->setStyleSheet(QStringLiteral("border-radius: 24px; background-color: #E0E0E0;"));
    }
    return view;
}

}  // namespace

UserInfoWidget::UserInfoWidget(const QString& userName, const QString& tenantName, QWidget* parent)
    : QWidget(parent), menu_(new UserMenuList(UserMenuList::defaultActions(this), this)) {
    setObjectName(QStringLiteral("UserInfoWidget"));
    QLabel* user = nameLabel(userName, QStringLiteral("userName"), this);
    applyTextStyle(user, FigmaTextTheme::HeadlineS());
    QLabel* tenant = nameLabel(tenantName, QStringLiteral("tenantName"), this);
    setTextRole(tenant, TextRole::bodyMedium);

    auto* names = new QVBoxLayout();
    names->setSpacing(4);
    names->addWidget(user);
    names->addWidget(tenant);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(avatar(this), 0, Qt::AlignTop);
    layout->addLayout(names, 1);
    layout->addWidget(menu_, 0, Qt::AlignTop);
}

QWidget* UserInfoWidget::menuButton() const {
    return menu_->buttonView();
}

}  // namespace tarnwell
