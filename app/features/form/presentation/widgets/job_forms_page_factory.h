#pragma once

#include "i_job_forms_page_factory.h"

namespace tarnwell {

// Makes FormDetailsRootContainer pages over the generated forms.
class JobFormsPageFactory final : public IJobFormsPageFactory {
public:
    std::shared_ptr<RootContainer> makeFormsPage(std::vector<FormBuilderModel> formBuilderModels,
                                                 bool isJobCompleted) const override;
};

}  // namespace tarnwell
