#pragma once

#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

// A registration row with the user, ERP instance and tenant rows it leads to.
struct RegistrationModel {
    DB_Registration registration;
    DB_ErpInstance erpInstance;
    DB_User user;
    DB_Tenant tenant;

    bool operator==(const RegistrationModel&) const = default;
};

}  // namespace tarnwell
