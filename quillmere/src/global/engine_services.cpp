/*
 * Holds the one locator that registrations and lookups share, and lets it be exchanged.
 */
#include "quillmere/src/global/engine_services.h"

#include "quillmere/src/global/engine_service_locator.h"

#include <utility>

namespace quillmere {

IServiceLocator& EngineServices::locator() {
    return *current();
}

std::shared_ptr<IServiceLocator> EngineServices::use(std::shared_ptr<IServiceLocator> locator) {
    return std::exchange(current(), std::move(locator));
}

std::shared_ptr<IServiceLocator>& EngineServices::current() {
    // Created on first use; returned by reference so that use() can replace it.
    static std::shared_ptr<IServiceLocator> locator = std::make_shared<EngineServiceLocator>();
    return locator;
}

}  // namespace quillmere
