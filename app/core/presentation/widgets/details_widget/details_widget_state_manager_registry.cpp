/*
 * Keeps one process-wide list that ties each page type to a look-up for its details state manager,
 * sorted on insertion so that a walk meets the managers in rank order. Registration ends in
 * registerLookUp, which replaces and places entries; the queries, the closing calls and the
 * single-manager update then scan that list. Entries hold callables instead of managers, so a walk
 * that calls them may be what first fetches a located manager. A page type must be registered
 * before its manager is asked for, or the request throws.
 */
#include "details_widget_state_manager_registry.h"

#include <algorithm>
#include <array>
#include <typeindex>

#include "enterprise_job_details_state_manager.h"
#include "form_details_state_manager.h"
#include "health_and_safety_details_widget_state_manager.h"
#include "i_details_widget.h"
#include "i_details_widget_state_manager.h"
#include "job_details_widget_state_manager.h"
#include "location_details_state_manager.h"
#include "map_layer_selection_details_widget_state_manager.h"
#include "property_details_widget_state_manager.h"
#include "register_details_state_manager.h"
#include "unsupported_operation_error.h"

namespace tarnwell {

namespace {

// Where a manager of this kind lies in the walk; kinds outside the eight come last.
std::size_t walkRank(std::type_index kind) {
    static const std::array<std::type_index, 8> order = {
        typeid(JobDetailsWidgetStateManager),
        typeid(HealthAndSafetyDetailsWidgetStateManager),
        typeid(PropertyDetailsWidgetStateManager),
        typeid(MapLayerSelectionDetailsWidgetStateManager),
        typeid(FormDetailsStateManager),
        typeid(LocationDetailsStateManager),
        typeid(RegisterDetailsStateManager),
        typeid(EnterpriseJobDetailsStateManager),
    };
    // A kind that is not found yields the end position, so its rank is 8, behind the 0 to 7 of the
    // listed kinds; the forms manager, for instance, gets 4.
    const auto found = std::ranges::find(order, kind);
    return static_cast<std::size_t>(found - order.begin());
}

}  // namespace

std::vector<DetailsWidgetStateManagerRegistry::Entry>&
DetailsWidgetStateManagerRegistry::entries() {
    // A function-local static is built on the first call, so even a registration made while other
    // globals are initialised finds a constructed list.
    static std::vector<Entry> registered;
    return registered;
}

void DetailsWidgetStateManagerRegistry::registerStateManager(
    const RootContainerType& type, std::shared_ptr<IDetailsWidgetStateManager> manager) {
    // The kind is read before the capture below moves the pointer away; manager must not be null,
    // since it is dereferenced here.
    const std::type_index kind(typeid(*manager));
    registerLookUp(type, kind, [manager = std::move(manager)] { return manager; });
}

std::optional<RootContainerType> DetailsWidgetStateManagerRegistry::rootContainerTypeOfKind(
    std::type_index kind) {
    const std::vector<Entry>& list = entries();
    // When several page types share a manager kind, the one inserted first wins, because equal
    // ranks keep their insertion order.
    const auto found =
        std::ranges::find_if(list, [kind](const Entry& entry) { return entry.kind == kind; });
    if (found == list.end()) {
        return std::nullopt;
    }
    return found->type;
}

void DetailsWidgetStateManagerRegistry::registerLookUp(const RootContainerType& type,
                                                       std::type_index kind, LookUp lookUp) {
    std::vector<Entry>& list = entries();
    // Dropping the old entry first keeps page types unique; the replacement is placed anew, behind
    // others of its rank.
    std::erase_if(list, [&type](const Entry& entry) { return entry.type == type; });
    const std::size_t rank = walkRank(kind);
    // Stopping at the first higher rank keeps the list sorted: with ranks 0, 4 and 8, a rank 5
    // lands before the 8, while a second 8 goes to the end.
    const auto before = std::ranges::find_if(
        list, [rank](const Entry& entry) { return walkRank(entry.kind) > rank; });
    list.insert(before, Entry{type, kind, std::move(lookUp)});
}

std::shared_ptr<IDetailsWidgetStateManager>
DetailsWidgetStateManagerRegistry::getByRootContainerType(const RootContainerType& type) {
    const std::vector<Entry>& list = entries();
    const auto found =
        std::ranges::find_if(list, [&type](const Entry& entry) { return entry.type == type; });
    if (found == list.end()) {
        const QString message =
            QStringLiteral("No constructor found for ") + type.name() + QStringLiteral(".");
        throw UnsupportedOperationError(message.toStdString());
    }
    return found->manager();
}

void DetailsWidgetStateManagerRegistry::maintainSingleActiveDetailsWidgetStateManagerUpdate(
    IDetailsWidgetStateManager& manager, const IDetailsWidget& host) {
    for (const Entry& entry : entries()) {
        const std::shared_ptr<IDetailsWidgetStateManager> other = entry.manager();
        // Managers are compared by identity, so one registered under several page types is not
        // closed here. The others close before this one opens.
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
    for (const Entry& entry : entries()) {
        entry.manager()->closeDetailsWidgetStateUpdate();
    }
}

bool DetailsWidgetStateManagerRegistry::isAnyWindowActive() {
    // The scan stops at the first open window, so look-ups further down may not run; an empty list
    // gives false.
    return std::ranges::any_of(
        entries(), [](const Entry& entry) { return entry.manager()->isWindowActive(); });
}

bool DetailsWidgetStateManagerRegistry::isAnyDrawerActive() {
    return std::ranges::any_of(
        entries(), [](const Entry& entry) { return entry.manager()->isDrawerActive(); });
}

std::vector<std::shared_ptr<IDetailsWidgetStateManager>>
DetailsWidgetStateManagerRegistry::detailsWidgetStateManagerList() {
    std::vector<std::shared_ptr<IDetailsWidgetStateManager>> managers;
    for (const Entry& entry : entries()) {
        managers.push_back(entry.manager());
    }
    return managers;
}

void DetailsWidgetStateManagerRegistry::reset() {
    entries().clear();
}

}  // namespace tarnwell
