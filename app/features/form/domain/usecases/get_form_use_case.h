#pragma once

#include <memory>
#include <vector>

#include "core/domain/usecases/use_case.h"
#include "features/form/services/i_form_service.h"
#include "get_form_param.h"

namespace tarnwell {

// Opens every part of a job, each with a new engine. Any error is reported and gives the
// ServiceFailure "Job service failure. Cannot generate form builder model.".
class GetFormUseCase final : public UseCase<std::vector<FormBuilderModel>, GetFormParam> {
public:
    explicit GetFormUseCase(std::shared_ptr<IFormService> formService);

    [[nodiscard]] QCoro::Task<Result> call(GetFormParam params) override;

private:
    std::shared_ptr<IFormService> formService_;
};

}  // namespace tarnwell
