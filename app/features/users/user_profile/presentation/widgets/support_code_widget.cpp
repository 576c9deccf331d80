/*
 * Gives the shared settings row the support code label and an object name that sets it apart from
 * its siblings.
 */
#include "support_code_widget.h"

#include "features/users/user_profile/presentation/user_account_texts.h"

namespace tarnwell {

SupportCodeWidget::SupportCodeWidget(const QString& value, int verticalSpacing, QWidget* parent)
    : SettingsDisplayWidget(UserAccountTexts::kSupportCode, value, verticalSpacing, parent) {
    setObjectName(QStringLiteral("supportCodeRow"));
}

}  // namespace tarnwell
