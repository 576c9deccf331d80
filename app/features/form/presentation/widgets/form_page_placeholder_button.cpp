#include "form_page_placeholder_button.h"

namespace tarnwell {

namespace {

struct FormPlaceholderConstants {
    ActionButtonConstant placed;
    ActionButtonConstant copied;
};

FormPlaceholderConstants formPlaceholderConstantsOf(const QString& label) {
    return {{label, QString(), ActionButtonVariant::inactiveLight, std::nullopt},
            {label, QString(), ActionButtonVariant::inactiveLight, IActionButton::kCloneWidgetKey}};
}

const FormPlaceholderConstants& savePlaceholder() {
    static const FormPlaceholderConstants constants =
        formPlaceholderConstantsOf(QStringLiteral("Save"));
    return constants;
}

const FormPlaceholderConstants& completePlaceholder() {
    static const FormPlaceholderConstants constants =
        formPlaceholderConstantsOf(QStringLiteral("Complete"));
    return constants;
}

const FormPlaceholderConstants& editPlaceholder() {
    static const FormPlaceholderConstants constants =
        formPlaceholderConstantsOf(QStringLiteral("Edit"));
    return constants;
}

}  // namespace

FormPagePlaceholderButton::FormPagePlaceholderButton(const ActionButtonConstant& constant,
                                                     const ActionButtonConstant& copyConstant)
    : InactiveActionButton(constant), copyConstant_(&copyConstant) {
}

FormPagePlaceholderButton* FormPagePlaceholderButton::save() {
    return new FormPagePlaceholderButton(savePlaceholder().placed, savePlaceholder().copied);
}

FormPagePlaceholderButton* FormPagePlaceholderButton::completeOrEdit(bool isCompleted) {
    const FormPlaceholderConstants& constants =
        isCompleted ? editPlaceholder() : completePlaceholder();
    return new FormPagePlaceholderButton(constants.placed, constants.copied);
}

IActionButton* FormPagePlaceholderButton::clone() const {
    return new FormPagePlaceholderButton(*copyConstant_, *copyConstant_);
}

}  // namespace tarnwell
