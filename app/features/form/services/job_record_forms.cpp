/*
 * Copies each request-for-change form with the record's own job id, keeping their order and
 * leaving the record unchanged.
 */
#include "job_record_forms.h"

namespace tarnwell {

std::vector<FormModel> JobRecordForms::applyRFC() const {
    std::vector<FormModel> bound;
    bound.reserve(requestForChangeForms.size());
    for (const FormModel& form : requestForChangeForms) {
        bound.push_back(form.copyWith(jobId));
    }
    return bound;
}

}  // namespace tarnwell
