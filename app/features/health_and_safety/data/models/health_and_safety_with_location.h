#pragma once

#include "generated/offline/accounts_jobs_forms_files_tables.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// One row of the extent query: a health-and-safety record and the location it stands on.
struct HealthAndSafetyWithLocation {
    DB_HealthAndSafety healthAndSafety;
    DB_Location location;
};

}  // namespace tarnwell
