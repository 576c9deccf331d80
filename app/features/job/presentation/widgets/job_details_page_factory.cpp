/*
 * Creates job pages and answers which root container types stand for the job page and the form
 * page. The form type is looked up at each call, so the answer follows the registry.
 */
#include "job_details_page_factory.h"

#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/form_details_state_manager.h"
#include "job_details_root_container.h"

namespace tarnwell {

std::shared_ptr<RootContainer> JobDetailsPageFactory::makeJobDetailsPage(
    const JobModel& job) const {
    // The page writes local file paths into its job when it builds its body, so it gets a clone
    // and not the caller's job.
    return std::make_shared<JobDetailsRootContainer>(job.clone());
}

RootContainerType JobDetailsPageFactory::jobDetailsPageType() const {
    return RootContainerType::of<JobDetailsRootContainer>();
}

std::optional<RootContainerType> JobDetailsPageFactory::formDetailsPageType() const {
    // The forms feature registers its page with this manager.
    return DetailsWidgetStateManagerRegistry::rootContainerTypeOf<FormDetailsStateManager>();
}

}  // namespace tarnwell
