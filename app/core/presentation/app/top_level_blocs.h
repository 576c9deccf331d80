#pragma once

#include <QObject>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "core/utils/service_locator.h"

class QWidget;

namespace tarnwell {

// Makes the shared state holders and notifiers available to every view below the view it is
// attached to. Each is taken from the service locator at its first request, so a lazy
// singleton is shared with the locator and a factory gives this provider an instance of its
// own, kept from then on.
class TopLevelBlocs : public QObject {
    Q_OBJECT
public:
    explicit TopLevelBlocs(QWidget* host);

    // The provider of the nearest view at or above this one; nothing when there is none.
    static TopLevelBlocs* of(const QWidget* view);

    template <typename T>
    std::shared_ptr<T> get() {
        auto found = held_.find(std::type_index(typeid(T)));
        if (found != held_.end()) {
            return std::static_pointer_cast<T>(found->second);
        }
        std::shared_ptr<T> instance = sl().get<T>();
        held_.emplace(std::type_index(typeid(T)), instance);
        return instance;
    }

    // Whether get() can give one: held already, or registered in the locator.
    template <typename T>
    bool has() const {
        return held_.contains(std::type_index(typeid(T))) || sl().isRegistered<T>();
    }

    template <typename T>
    void provide(std::shared_ptr<T> instance) {
        held_[std::type_index(typeid(T))] = std::move(instance);
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> held_;
};

}  // namespace tarnwell
