/*
 * Gives the shared settings row the version label and an object name by which the row can be
 * found.
 */
#include "app_version_widget.h"

#include "features/users/user_profile/presentation/user_account_texts.h"

namespace tarnwell {

AppVersionWidget::AppVersionWidget(const QString& value, int verticalSpacing, QWidget* parent)
    : SettingsDisplayWidget(UserAccountTexts::kAppVersion, value, verticalSpacing, parent) {
    setObjectName(QStringLiteral("appVersionRow"));
}

}  // namespace tarnwell
