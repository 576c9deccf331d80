/*
 * Gives the shared settings row the ERP instance label and passes value and spacing on, with an
 * object name of its own.
 */
#include "erp_instance_name_widget.h"

#include "features/users/user_profile/presentation/user_account_texts.h"

namespace tarnwell {

ERPInstanceNameWidget::ERPInstanceNameWidget(const QString& value, int verticalSpacing,
                                             QWidget* parent)
    : SettingsDisplayWidget(UserAccountTexts::kErpInstance, value, verticalSpacing, parent) {
    setObjectName(QStringLiteral("erpInstanceRow"));
}

}  // namespace tarnwell
