/*
 * Keeps one factory per type and runs it on each get; the results are not stored here.
 */
#include "quillmere/src/global/engine_service_locator.h"

#include <stdexcept>
#include <string>

namespace quillmere {

bool EngineServiceLocator::isRegistered(std::type_index type) const {
    return factories_.contains(type);
}

void EngineServiceLocator::registerFactory(std::type_index type, Factory factory) {
    // A second registration for a type replaces the first; EngineServices::registerFactoryOnce
    // checks isRegistered beforehand to avoid that.
    factories_[type] = std::move(factory);
}

std::shared_ptr<void> EngineServiceLocator::get(std::type_index type, const std::any& parameter) {
    const auto found = factories_.find(type);
    if (found == factories_.end()) {
        throw std::logic_error(std::string("No service registered for ") + type.name());
    }
    return found->second(parameter);
}

}  // namespace quillmere
