#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/presentation/widgets/root_container/root_container_type.h"
#include "core/utils/service_locator.h"

namespace tarnwell {

class IDetailsWidget;
class IDetailsWidgetStateManager;

// The details state managers of the process, one per page type. Features register theirs at
// start-up; at most one is active at a time unless a caller deliberately keeps two (the split
// screen's job details beside a form). The managers are walked in a fixed order: job, health
// and safety, property, layer list, forms, location, register, enterprise job, then any other
// kind in the order registered.
class DetailsWidgetStateManagerRegistry {
public:
    // Replaces the manager of a type registered before.
    static void registerStateManager(const RootContainerType& type,
                                     std::shared_ptr<IDetailsWidgetStateManager> manager);
    template <typename Page>
    static void registerStateManager(std::shared_ptr<IDetailsWidgetStateManager> manager) {
        registerStateManager(RootContainerType::of<Page>(), std::move(manager));
    }
    // The manager of a page type that the service locator holds: looked up there when the
    // registry first needs it, so a lazy singleton stays unmade until then.
    template <typename Page, typename Manager>
    static void registerLocatedStateManager() {
        registerLookUp(RootContainerType::of<Page>(), typeid(Manager), [] {
            return std::shared_ptr<IDetailsWidgetStateManager>(sl().get<Manager>());
        });
    }

    // Throws UnsupportedOperationError "No constructor found for <type>." for a type without one.
    static std::shared_ptr<IDetailsWidgetStateManager> getByRootContainerType(
        const RootContainerType& type);

    // This manager becomes active for the kind of host, every other one inactive.
    static void maintainSingleActiveDetailsWidgetStateManagerUpdate(
        IDetailsWidgetStateManager& manager, const IDetailsWidget& host);
    static void inactiveAllDetailsWidgetStateManager();

    static bool isAnyWindowActive();
    static bool isAnyDrawerActive();

    // The registered managers in the order they are walked.
    static std::vector<std::shared_ptr<IDetailsWidgetStateManager>> detailsWidgetStateManagerList();

    // The page type whose manager is of this kind, as registered; none when no page type has one.
    // Core code names a feature's page kind through it (the job page, the forms page).
    template <typename Manager>
    static std::optional<RootContainerType> rootContainerTypeOf() {
        return rootContainerTypeOfKind(typeid(Manager));
    }

    // For tests: forgets every registration.
    static void reset();

private:
    using LookUp = std::function<std::shared_ptr<IDetailsWidgetStateManager>()>;
    struct Entry {
        RootContainerType type;
        // The manager's own class, which places it in the walk.
        std::type_index kind;
        LookUp manager;
    };

    static std::optional<RootContainerType> rootContainerTypeOfKind(std::type_index kind);
    static void registerLookUp(const RootContainerType& type, std::type_index kind, LookUp lookUp);
    static std::vector<Entry>& entries();
};

}  // namespace tarnwell
