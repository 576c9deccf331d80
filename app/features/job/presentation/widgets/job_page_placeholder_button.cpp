#include "job_page_placeholder_button.h"

namespace tarnwell {

namespace {

struct PlaceholderConstants {
    ActionButtonConstant placed;
    ActionButtonConstant copied;
};

PlaceholderConstants placeholderConstantsOf(const QString& label, const QString& icon) {
    return {{label, icon, ActionButtonVariant::inactiveLight, std::nullopt},
            {label, icon, ActionButtonVariant::inactiveLight, IActionButton::kCloneWidgetKey}};
}

const PlaceholderConstants& jobListPlaceholder() {
    static const PlaceholderConstants constants = placeholderConstantsOf(
        QStringLiteral("Jobs"), QStringLiteral("assets/icons/job/job_list_icon.svg"));
    return constants;
}

const PlaceholderConstants& deleteJobPlaceholder() {
    static const PlaceholderConstants constants =
        placeholderConstantsOf(QStringLiteral("Delete"), QStringLiteral("assets/icons/delete.svg"));
    return constants;
}

}  // namespace

JobPagePlaceholderButton::JobPagePlaceholderButton(const ActionButtonConstant& constant,
                                                   const ActionButtonConstant& copyConstant)
    : InactiveActionButton(constant), copyConstant_(&copyConstant) {
}

JobPagePlaceholderButton* JobPagePlaceholderButton::jobList() {
    return new JobPagePlaceholderButton(jobListPlaceholder().placed, jobListPlaceholder().copied);
}

JobPagePlaceholderButton* JobPagePlaceholderButton::deleteJob() {
    return new JobPagePlaceholderButton(deleteJobPlaceholder().placed,
                                        deleteJobPlaceholder().copied);
}

IActionButton* JobPagePlaceholderButton::clone() const {
    return new JobPagePlaceholderButton(*copyConstant_, *copyConstant_);
}

}  // namespace tarnwell
