#pragma once

#include <memory>
#include <vector>

namespace tarnwell {

class RootContainer;
struct FormBuilderModel;

// Makes the page of a job's opened forms, so that the pages that open it (a location's
// "Request an Update") do not depend on the forms feature's page. The page is new and not yet
// initialised; the caller gives it its close button and host.
class IJobFormsPageFactory {
public:
    virtual ~IJobFormsPageFactory() = default;

    virtual std::shared_ptr<RootContainer> makeFormsPage(
        std::vector<FormBuilderModel> formBuilderModels, bool isJobCompleted) const = 0;
};

}  // namespace tarnwell
