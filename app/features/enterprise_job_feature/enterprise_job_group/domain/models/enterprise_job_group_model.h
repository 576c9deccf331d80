#pragma once

#include "features/enterprise_job_feature/domain/models/enterprise_job_name_list_model.h"

namespace tarnwell {

// One record of the enterprise job group dataset as the server sends it.
struct EnterpriseJobGroupModel : EnterpriseJobNameListModel {
    static EnterpriseJobGroupModel fromJson(const Json& json) {
        return read<EnterpriseJobGroupModel>(json);
    }
};

}  // namespace tarnwell
