/*
 * Gives the shared settings row the build id label and collapses the row for one particular id.
 */
#include "build_id_widget.h"

#include "features/users/user_profile/presentation/user_account_texts.h"

namespace tarnwell {

BuildIDWidget::BuildIDWidget(const QString& value, int verticalSpacing, QWidget* parent)
    : SettingsDisplayWidget(UserAccountTexts::kBuildId, value, verticalSpacing, parent) {
    setObjectName(QStringLiteral("buildIdRow"));
    if (!isShownFor(value)) {
        setVisible(false);
        setFixedHeight(0);
    }
}

bool BuildIDWidget::isShownFor(const QString& buildId) {
    // The match is on the exact text: "999" hides the row, while "0999" or an empty id still shows
    // it.
    return buildId != UserAccountTexts::kHiddenBuildId;
}

}  // namespace tarnwell
