#pragma once

namespace tarnwell {

// The register-type service as an interface; nothing looks it up yet.
class IRegisterTypeBusinessDataService {
public:
    virtual ~IRegisterTypeBusinessDataService() = default;
};

}  // namespace tarnwell
