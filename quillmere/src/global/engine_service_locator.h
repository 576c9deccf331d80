#pragma once

#include <unordered_map>

#include "quillmere/src/global/i_service_locator.h"

namespace quillmere {

// The locator the engine keeps its registrations in unless the application gives its own.
class EngineServiceLocator final : public IServiceLocator {
public:
    bool isRegistered(std::type_index type) const override;
    void registerFactory(std::type_index type, Factory factory) override;
    std::shared_ptr<void> get(std::type_index type, const std::any& parameter) override;

private:
    std::unordered_map<std::type_index, Factory> factories_;
};

}  // namespace quillmere
