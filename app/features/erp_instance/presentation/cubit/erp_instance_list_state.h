#pragma once

#include <variant>

#include "erp_instance_list_error_state.h"
#include "erp_instance_list_initial.h"
#include "erp_instance_list_loaded.h"
#include "erp_instance_list_loading.h"

namespace tarnwell {

using ErpInstanceListState = std::variant<ErpInstanceListInitial, ErpInstanceListLoading,
                                          ErpInstanceListLoaded, ErpInstanceListErrorState>;

}  // namespace tarnwell
