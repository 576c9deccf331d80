/*
 * Hands a request for change to the form service and returns the service's task as its own, so the
 * service's outcome reaches the caller unaltered.
 */
#include "request_for_change_form_use_case.h"

namespace tarnwell {

RequestForChangeFormUseCase::RequestForChangeFormUseCase(std::shared_ptr<IFormService> formService)
    : formService_(std::move(formService)) {
}

QCoro::Task<RequestForChangeFormUseCase::Result> RequestForChangeFormUseCase::call(
    RequestForChangeFormParam params) {
    return formService_->createRequestForChangeFormPart(params.formId, params.adhocFormKey,
                                                        params.jobId);
}

}  // namespace tarnwell
