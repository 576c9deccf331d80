#pragma once

#include <variant>

#include "check_registration_checked_state.h"
#include "check_registration_checking_state.h"
#include "check_registration_initial_state.h"
#include "check_registration_oid_error_oid_db_query_exception.h"

namespace tarnwell {

using CheckRegistrationState =
    std::variant<CheckRegistrationInitialState, CheckRegistrationCheckingState,
                 CheckRegistrationCheckedState, CheckRegistrationOidErrorOidDBQueryException>;

}  // namespace tarnwell
