/*
 * Turns plan component rows into sorted lookup entries and downloaded models into staging values.
 * The search goes through the service's own typed pointer to the data access, because the lookup
 * query is declared on the plan component access and not on its base.
 */
#include "plan_component_business_data_service.h"

#include <algorithm>
#include <stdexcept>

#include "quillmere/src/models/plan_component_lookup_entry.h"

namespace tarnwell {

namespace {

// A missing parent path appears as "N/A" under "Source" in the details but goes to the entry
// itself as an empty string. The fourth argument is true just when the component has no parent id.
std::shared_ptr<const quillmere::PlanComponentLookupEntry> planComponentEntryOf(
    const PlanComponentLookupRow& row) {
    const DB_PlanComponent& component = row.planComponent;
    quillmere::ValueMap details;
    details.insert(QStringLiteral("Code"), component.code);
    details.insert(QStringLiteral("Name"), component.name);
    details.insert(QStringLiteral("Source"), component.parentPath.value_or(QStringLiteral("N/A")));
    details.insert(QStringLiteral("Type"), row.type.name);
    return std::make_shared<const quillmere::PlanComponentLookupEntry>(
        component.id, component.name, component.parentPath.value_or(QString()),
        !component.parentPlanComponentId.has_value(), component.code, std::move(details));
}

}  // namespace

// The base is initialised first and takes a copy of the access; the member then moves it. The null
// check must therefore test the member, as the parameter is empty by then.
PlanComponentBusinessDataService::PlanComponentBusinessDataService(
    std::shared_ptr<const PlanComponentBusinessDataAccess> access,
    std::shared_ptr<RestApiClient> restApi)
    : ReferenceBusinessDataService(access, std::move(restApi), kPath),
      planComponentDataAccess_(std::move(access)) {
    if (!planComponentDataAccess_) {
        throw std::logic_error("The plan-component service needs a plan-component data access");
    }
}

PlanComponentBusinessDataService::StagingValues
PlanComponentBusinessDataService::toStagingUpdateCompanion(const PlanComponentModel& model) const {
    StagingValues values;
    values.name = model.name;
    values.code = model.code;
    values.isActive = model.isActive;
    values.planComponentTypeId = model.planComponentTypeId;
    values.parentPath = model.parentPath;
    values.parentPlanComponentId = model.parentPlanComponentId;
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

QCoro::Task<quillmere::ILocalLookup::Entries>
PlanComponentBusinessDataService::lookupPlanComponents(QString text, std::int64_t erpInstanceId) {
    const std::vector<PlanComponentLookupRow> rows =
        co_await planComponentDataAccess_->lookupPlanComponents(std::move(text), erpInstanceId);
    std::vector<std::shared_ptr<const quillmere::PlanComponentLookupEntry>> entries;
    entries.reserve(rows.size());
    for (const PlanComponentLookupRow& row : rows) {
        entries.push_back(planComponentEntryOf(row));
    }
    // The query gives no order, so the entries are sorted here. Each pointer comes from
    // make_shared, so the comparator can dereference it. Entries that compare equal may end up in
    // either order.
    std::sort(entries.begin(), entries.end(),
              [](const auto& left, const auto& right) { return left->compareTo(*right) < 0; });
    co_return quillmere::ILocalLookup::Entries(entries.begin(), entries.end());
}

}  // namespace tarnwell
