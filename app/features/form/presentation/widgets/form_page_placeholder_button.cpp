#include "form_page_placeholder_button.h"

namespace tarnwell {

PlaceholderActionButton* FormPagePlaceholderButton::save() {
    static const PlaceholderActionButton::Constants constants =
        PlaceholderActionButton::constantsOf(QStringLiteral("Save"), QString());
    return new PlaceholderActionButton(constants);
}

PlaceholderActionButton* FormPagePlaceholderButton::completeOrEdit(bool isCompleted) {
    static const PlaceholderActionButton::Constants complete =
        PlaceholderActionButton::constantsOf(QStringLiteral("Complete"), QString());
    static const PlaceholderActionButton::Constants edit =
        PlaceholderActionButton::constantsOf(QStringLiteral("Edit"), QString());
    // A completed form gets "Edit", an open one "Complete".
    return new PlaceholderActionButton(isCompleted ? edit : complete);
}

}  // namespace tarnwell
