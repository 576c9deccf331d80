#pragma once

#include <cstdint>
#include <vector>

#include "features/form/data/models/form_model.h"

namespace tarnwell {

// The forms one job record of the job download brings: its own form and its request-for-change
// forms as the server sent them.
struct JobRecordForms {
    std::int64_t jobId = 0;
    FormModel form;
    std::vector<FormModel> requestForChangeForms;

    // The request-for-change forms bound to the job.
    std::vector<FormModel> applyRFC() const;
};

}  // namespace tarnwell
