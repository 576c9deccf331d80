#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/utils/service_locator.h"

class QWidget;

namespace tarnwell {

// Makes the shared state holders and notifiers that the root view provides available to every
// view below the view it is attached to, and no others. Each provided type is taken from the
// service locator at its first request, so a lazy singleton is shared with the locator and a
// factory gives this provider an instance of its own, kept from then on.
class TopLevelBlocs : public QObject {
    Q_OBJECT
public:
    explicit TopLevelBlocs(QWidget* host);

    // The provider of the nearest view at or above this one; nothing when there is none.
    static TopLevelBlocs* of(const QWidget* view);

    // Declares a type the root view provides, taken from the locator when first asked for.
    template <typename T>
    void provide() {
        const std::type_index type(typeid(T));
        provided_.insert(type);
        resolvers_[type] = [this] {
            static_cast<void>(get<T>());
        };
    }
    // Provides this instance of a type.
    template <typename T>
    void provide(std::shared_ptr<T> instance) {
        provide<T>();
        held_[std::type_index(typeid(T))] = std::move(instance);
    }

    // Throws std::logic_error for a type the root view does not provide.
    template <typename T>
    std::shared_ptr<T> get() {
        const std::type_index type(typeid(T));
        if (!provided_.contains(type)) {
            if (TopLevelBlocs* outer = enclosing()) {
                return outer->get<T>();
            }
            throw std::logic_error(std::string("The root view provides no ") + typeid(T).name());
        }
        auto found = held_.find(type);
        if (found != held_.end()) {
            return std::static_pointer_cast<T>(found->second);
        }
        std::shared_ptr<T> instance = sl().get<T>();
        held_.emplace(type, instance);
        return instance;
    }

    // Whether get() can give one: provided, and held already or registered in the locator.
    template <typename T>
    bool has() const {
        const std::type_index type(typeid(T));
        if (!provided_.contains(type)) {
            const TopLevelBlocs* outer = enclosing();
            return outer != nullptr && outer->has<T>();
        }
        return held_.contains(type) || sl().isRegistered<T>();
    }

    // The instance the provider above the view gives; none without a provider, or when it
    // provides none.
    template <typename T>
    static std::shared_ptr<T> find(const QWidget* view) {
        TopLevelBlocs* blocs = of(view);
        return blocs != nullptr && blocs->has<T>() ? blocs->get<T>() : nullptr;
    }

    // The provided types that get() cannot give, by their compiler names; each of the others is
    // taken (and kept) on the way.
    std::vector<std::string> unresolvable();

private:
    // The provider above this one's view, for a screen's own provider (the map screen's): what it
    // does not provide, the one above answers for.
    TopLevelBlocs* enclosing() const;

    std::unordered_set<std::type_index> provided_;
    std::unordered_map<std::type_index, std::function<void()>> resolvers_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> held_;
};

// Declares the state holders and notifiers the root view provides.
using ProvideStateHolders = std::function<void(TopLevelBlocs&)>;

}  // namespace tarnwell
