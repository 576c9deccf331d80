#pragma once

#include "features/enterprise_job_feature/domain/models/enterprise_job_name_list_model.h"

namespace tarnwell {

// One record of the enterprise job sub type dataset as the server sends it.
struct EnterpriseJobSubTypeModel : EnterpriseJobNameListModel {
    static EnterpriseJobSubTypeModel fromJson(const Json& json) {
        return read<EnterpriseJobSubTypeModel>(json);
    }
};

}  // namespace tarnwell
