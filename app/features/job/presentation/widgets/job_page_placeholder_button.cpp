/*
 * Makes a new button without a parent at each call, so the caller must place or delete it. The
 * label and icon constants are function-local statics, built at the first call and shared by every
 * later button of that kind.
 */
#include "job_page_placeholder_button.h"

namespace tarnwell {

PlaceholderActionButton* JobPagePlaceholderButton::jobList() {
    static const PlaceholderActionButton::Constants constants =
        PlaceholderActionButton::constantsOf(QStringLiteral("Jobs"),
                                             QStringLiteral("assets/icons/job/job_list_icon.svg"));
    return new PlaceholderActionButton(constants);
}

PlaceholderActionButton* JobPagePlaceholderButton::deleteJob() {
    static const PlaceholderActionButton::Constants constants =
        PlaceholderActionButton::constantsOf(QStringLiteral("Delete"),
                                             QStringLiteral("assets/icons/delete.svg"));
    return new PlaceholderActionButton(constants);
}

}  // namespace tarnwell
