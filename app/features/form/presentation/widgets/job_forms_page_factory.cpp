#include "job_forms_page_factory.h"

#include "form_details_root_container.h"

namespace tarnwell {

std::shared_ptr<RootContainer> JobFormsPageFactory::makeFormsPage(
    std::vector<FormBuilderModel> formBuilderModels, bool) const {
    // Each model carries the job's completion itself.
    return std::make_shared<FormDetailsRootContainer>(std::move(formBuilderModels));
}

}  // namespace tarnwell
