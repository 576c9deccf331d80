#pragma once

#include <QCoroTask>
#include <cstdint>

#include "features/adhoc_job/domain/models/adhoc_form_model.h"

namespace tarnwell {

// What the add-part dialog asks of the form actions: save the job's forms, add the part and
// reopen the forms. Completes when all of that has run; a failure is reported as a state.
class IFormPartCreator {
public:
    virtual ~IFormPartCreator() = default;

    [[nodiscard]] virtual QCoro::Task<void> createFormPart(AdhocFormModel definition,
                                                           std::int64_t jobId,
                                                           std::int64_t formId) = 0;
};

}  // namespace tarnwell
