#pragma once

#include "features/enterprise_job_feature/domain/models/enterprise_job_name_list_model.h"

namespace tarnwell {

// One record of the enterprise job type dataset as the server sends it.
struct EnterpriseJobTypeModel : EnterpriseJobNameListModel {
    static EnterpriseJobTypeModel fromJson(const Json& json) {
        return read<EnterpriseJobTypeModel>(json);
    }
};

}  // namespace tarnwell
