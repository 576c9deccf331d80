/*
 * Adds a request-for-change part to a job for one location, with the location's values as its
 * first answers. The service first gives a form id for the adhoc form, and the part is created
 * under that id, not the requested one.
 */
#include "request_for_change_location_use_case.h"

namespace tarnwell {

RequestForChangeLocationUseCase::RequestForChangeLocationUseCase(
    std::shared_ptr<IFormService> formService)
    : formService_(std::move(formService)) {
}

QCoro::Task<RequestForChangeLocationUseCase::Result> RequestForChangeLocationUseCase::call(
    RequestForChangeLocationParam params) {
    quillmere::ValueMap initialData{
        {kLocationKey, quillmere::Value(params.locationId)},
        {kLocationTypeKey, quillmere::Value(params.locationTypeId)},
        {kLocationNameKey, quillmere::optionalValue(params.locationName)}};
    const std::int64_t formId = co_await formService_->createAdhocFormByFormId(params.formId);
    std::optional<QString> adhocFormKey(params.adhocFormKey);
    // The location becomes the part's entity, which keeps parts for different locations apart.
    std::optional<std::int64_t> entityId(params.locationId);
    co_return co_await formService_->createRequestForChangeFormPart(
        formId, std::move(adhocFormKey), params.jobId, std::move(initialData), entityId);
}

}  // namespace tarnwell
