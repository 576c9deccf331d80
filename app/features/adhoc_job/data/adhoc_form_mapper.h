#pragma once

#include "features/adhoc_job/domain/models/adhoc_form_model.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

// Adhoc form rows as the records the job feature works with.
class AdhocFormMapper {
public:
    static AdhocFormModel toModel(const DB_Adhoc_Form& row);
};

}  // namespace tarnwell
