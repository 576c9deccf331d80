#include "details_widget_state_manager_registry.h"

#include <algorithm>

#include "i_details_widget.h"
#include "i_details_widget_state_manager.h"
#include "unsupported_operation_error.h"

namespace tarnwell {

std::unordered_map<std::type_index, std::shared_ptr<IDetailsWidgetStateManager>>&
DetailsWidgetStateManagerRegistry::managers() {
    static std::unordered_map<std::type_index, std::shared_ptr<IDetailsWidgetStateManager>>
        registered;
    return registered;
}

void DetailsWidgetStateManagerRegistry::registerStateManager(
    const RootContainerType& type, std::shared_ptr<IDetailsWidgetStateManager> manager) {
    managers()[type.index()] = std::move(manager);
}

std::shared_ptr<IDetailsWidgetStateManager>
DetailsWidgetStateManagerRegistry::getByRootContainerType(const RootContainerType& type) {
    auto found = managers().find(type.index());
    if (found == managers().end()) {
        const QString message =
            QStringLiteral("No constructor found for ") + type.name() + QStringLiteral(".");
        throw UnsupportedOperationError(message.toStdString());
    }
    return found->second;
}

void DetailsWidgetStateManagerRegistry::maintainSingleActiveDetailsWidgetStateManagerUpdate(
    IDetailsWidgetStateManager& manager, const IDetailsWidget& host) {
    for (auto& [type, other] : managers()) {
        if (other.get() != &manager) {
            other->closeDetailsWidgetStateUpdate();
        }
    }
    switch (host.detailsWidgetType()) {
        case DetailsWidgetType::window:
            manager.openWindowStateUpdate();
            break;
        case DetailsWidgetType::drawer:
            manager.openDrawerStateUpdate();
            break;
    }
}

void DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager() {
    for (auto& [type, manager] : managers()) {
        manager->closeDetailsWidgetStateUpdate();
    }
}

bool DetailsWidgetStateManagerRegistry::isAnyWindowActive() {
    return std::ranges::any_of(managers(),
                               [](const auto& entry) { return entry.second->isWindowActive(); });
}

bool DetailsWidgetStateManagerRegistry::isAnyDrawerActive() {
    return std::ranges::any_of(managers(),
                               [](const auto& entry) { return entry.second->isDrawerActive(); });
}

void DetailsWidgetStateManagerRegistry::reset() {
    managers().clear();
}

}  // namespace tarnwell
