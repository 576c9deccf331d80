#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "features/form/services/i_form_service.h"
#include "request_for_change_form_param.h"

namespace tarnwell {

// Gives the job one request-for-change part of the form, without an entity; a part that
// exists already keeps its answers.
class RequestForChangeFormUseCase final : public UseCase<Unit, RequestForChangeFormParam> {
public:
    explicit RequestForChangeFormUseCase(std::shared_ptr<IFormService> formService);

    [[nodiscard]] QCoro::Task<Result> call(RequestForChangeFormParam params) override;

private:
    std::shared_ptr<IFormService> formService_;
};

}  // namespace tarnwell
