#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "features/form/services/i_form_service.h"
#include "request_for_change_location_param.h"

namespace tarnwell {

// Gives the job one request-for-change part per adhoc form and location, opened with the
// location's id, type and name; asking again for the same pair keeps the part's answers.
class RequestForChangeLocationUseCase final : public UseCase<Unit, RequestForChangeLocationParam> {
public:
    static inline const QString kLocationKey =
        QStringLiteral("SurveyID-0_Custom_LHXREGLocation_Value");
    static inline const QString kLocationTypeKey =
        QStringLiteral("SurveyID-0_Custom_LHXREGLocationType_Value");
    static inline const QString kLocationNameKey =
        QStringLiteral("SurveyID-0_Custom_LHXREGLocationName_Value");

    explicit RequestForChangeLocationUseCase(std::shared_ptr<IFormService> formService);

    // An adhoc form that the current ERP instance does not hold throws.
    [[nodiscard]] QCoro::Task<Result> call(RequestForChangeLocationParam params) override;

private:
    std::shared_ptr<IFormService> formService_;
};

}  // namespace tarnwell
