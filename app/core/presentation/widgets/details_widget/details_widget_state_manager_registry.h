#pragma once

#include <memory>
#include <unordered_map>

#include "core/presentation/widgets/root_container/root_container_type.h"

namespace tarnwell {

class IDetailsWidget;
class IDetailsWidgetStateManager;

// The details state managers of the process, one per page type. Features register theirs at
// start-up; at most one is active at a time unless a caller deliberately keeps two (the split
// screen's job details beside a form).
class DetailsWidgetStateManagerRegistry {
public:
    // Replaces the manager of a type registered before.
    static void registerStateManager(const RootContainerType& type,
                                     std::shared_ptr<IDetailsWidgetStateManager> manager);
    template <typename Page>
    static void registerStateManager(std::shared_ptr<IDetailsWidgetStateManager> manager) {
        registerStateManager(RootContainerType::of<Page>(), std::move(manager));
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

    // For tests: forgets every registration.
    static void reset();

private:
    static std::unordered_map<std::type_index, std::shared_ptr<IDetailsWidgetStateManager>>&
    managers();
};

}  // namespace tarnwell
