#pragma once

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <typeinfo>

#include "quillmere/src/global/i_service_locator.h"

namespace quillmere {

// Where the engine registers and finds its services: its own locator, or the application's once
// it has put one in place.
class EngineServices {
public:
    static IServiceLocator& locator();
    // Registrations made from now on go to the given locator, and lookups ask it; gives the
    // locator used until now.
    static std::shared_ptr<IServiceLocator> use(std::shared_ptr<IServiceLocator> locator);

    // Registers the factory unless the type has one already; true when it registered.
    template <typename T>
    static bool registerFactoryOnce(std::function<std::shared_ptr<T>(const std::any&)> factory) {
        if (locator().isRegistered(typeid(T))) {
            return false;
        }
        locator().registerFactory(typeid(T), [factory = std::move(factory)](const std::any& p) {
            return std::shared_ptr<void>(factory(p));
        });
        return true;
    }

    template <typename T>
    static std::shared_ptr<T> get(const std::any& parameter = {}) {
        return std::static_pointer_cast<T>(locator().get(typeid(T), parameter));
    }

    // The service when the host registered one and it could be made; otherwise null, for the
    // device services a host may leave out.
    template <typename T>
    static std::shared_ptr<T> find() {
        if (!locator().isRegistered(typeid(T))) {
            return nullptr;
        }
        try {
            return get<T>();
        } catch (const std::exception&) {
            return nullptr;
        }
    }

private:
    static std::shared_ptr<IServiceLocator>& current();
};

}  // namespace quillmere
