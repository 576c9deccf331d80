#pragma once

namespace tarnwell {

// The enterprise job type service as an interface; nothing looks it up yet.
class IEnterpriseJobTypeBusinessDataService {
public:
    virtual ~IEnterpriseJobTypeBusinessDataService() = default;
};

}  // namespace tarnwell
