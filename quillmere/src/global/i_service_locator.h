#pragma once

#include <any>
#include <functional>
#include <memory>
#include <typeindex>

namespace quillmere {

// The service locator as the engine uses it: services keyed by type, each made afresh by its
// factory on every request. A factory may read one parameter (the converter of a repeater model
// needs the form's registry). The application may put its own in place (EngineServices::use).
class IServiceLocator {
public:
    using Factory = std::function<std::shared_ptr<void>(const std::any& parameter)>;

    virtual ~IServiceLocator() = default;

    virtual bool isRegistered(std::type_index type) const = 0;
    virtual void registerFactory(std::type_index type, Factory factory) = 0;
    // Throws std::logic_error for a type without registration.
    virtual std::shared_ptr<void> get(std::type_index type, const std::any& parameter) = 0;
};

}  // namespace quillmere
