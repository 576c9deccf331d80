/*
 * Loads properties for a map extent, tests taps against the view model's list and keeps the
 * selection there, announcing each step as a state. Loads and hides share a generation counter
 * that decides whose result still counts. The two ways to select meet in the same sequence: load
 * contacts, store the selection, log the event, emit the selected state. Closing blocks the states
 * but not the view model, so a selection still loading at that moment is stored silently.
 */
#include "property_cubit.h"

#include "core/analytics/i_analytics_service.h"
#include "core/presentation/utils/detached_task.h"
#include "core/utils/service_locator.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/contact/data/contact_business_data_service.h"
#include "features/property/data/i_property_data_source.h"
#include "features/property/presentation/notifier/property_layer_visibility_notifier.h"
#include "features/property/presentation/view_model/property_layer_view_model.h"

namespace tarnwell {

namespace {

// Looks the service up when contacts are loaded, so building the cubit does not need it registered
// yet.
QCoro::Task<std::vector<ContactWithTypeModel>> registeredPropertyContacts(
    std::int64_t erpInstanceId, std::int64_t propertyId) {
    const std::shared_ptr<ContactBusinessDataService> service =
        sl().get<ContactBusinessDataService>();
    co_return co_await service->getContactsForProperty(erpInstanceId, propertyId);
}

}  // namespace

PropertyCubit::PropertyCubit(std::shared_ptr<IPropertyDataSource> properties,
                             std::shared_ptr<IAnalyticsService> analytics,
                             std::shared_ptr<PropertyLayerViewModel> viewModel,
                             ContactsLoader contacts)
    : StateHolder(PropertyInitState(), Emission::SkipEqualAfterFirst),
      properties_(std::move(properties)),
      analytics_(std::move(analytics)),
      viewModel_(std::move(viewModel)),
      contacts_(contacts ? std::move(contacts) : ContactsLoader(&registeredPropertyContacts)) {
}

QCoro::Task<void> PropertyCubit::getPropertyByExtent(double maxLat, double maxLong, double minLat,
                                                     double minLong) {
    if (isClosed()) {
        co_return;
    }
    // Kept in the coroutine frame for comparison after the await. If load 1 is waiting when load 2
    // starts, the counter reads 2 and load 1 ends without a ready state.
    const std::uint64_t generation = ++loadGeneration_;
    emitUnlessClosed(PropertyGettingDataState());
    std::vector<PropertyModel> found =
        co_await properties_->getPropertyData(maxLat, maxLong, minLat, minLong);
    // All ready states are equal: a stale one delivered first would keep out the newest list.
    if (generation != loadGeneration_) {
        co_return;
    }
    emitUnlessClosed(PropertyDataReadyState(std::move(found)));
}

void PropertyCubit::hidePropertyLayer() {
    if (isClosed()) {
        return;
    }
    ++loadGeneration_;
    // Ready states compare equal whatever their list, so this state in between is what lets the
    // empty one through when the layer was already ready.
    emitUnlessClosed(PropertyGettingDataState());
    emitUnlessClosed(PropertyDataReadyState({}));
}

QCoro::Task<bool> PropertyCubit::tapOnProperty(MapPoint point) {
    if (!sl().get<PropertyLayerVisibilityNotifier>()->isVisible()) {
        deselectPropertyOnDetailsWidgetClose();
        co_return false;
    }
    // The first property in list order that contains the point wins, even where outlines overlap.
    const PropertyModel* hit = nullptr;
    for (const PropertyModel& property : viewModel_->properties) {
        if (property.geometry().isPointInside(point)) {
            hit = &property;
            break;
        }
    }
    if (hit == nullptr) {
        emitUnlessClosed(PropertyOnTapNotFoundState());
        co_return false;
    }
    // Tapping the selected property again ends here, with no contact load, event or state.
    if (viewModel_->selectedProperty && viewModel_->selectedProperty->id() == hit->id()) {
        co_return false;
    }
    // The list may be replaced while the contacts load.
    const PropertyModel tapped = *hit;
    PropertyContacts contacts = co_await contactsOf(tapped.id());
    // Stored after the contacts have arrived, so a failed load keeps the previous selection.
    viewModel_->selectedProperty = tapped.copyWith(std::move(contacts));
    logDrilldown();
    emitSelected();
    co_return true;
}

QCoro::Task<void> PropertyCubit::selectPropertyById(std::int64_t propertyId) {
    const PropertyModel read = co_await properties_->getById(propertyId);
    const std::optional<PropertyModel>& selected = viewModel_->selectedProperty;
    // For the property already selected, the stored copy and its contacts stay as they are; the
    // event is still logged.
    if (!selected || selected->id() != read.id()) {
        PropertyContacts contacts = co_await contactsOf(read.id());
        viewModel_->selectedProperty = read.copyWith(std::move(contacts));
    }
    logDrilldown();
    emitSelected();
}

void PropertyCubit::deselectPropertyOnDetailsWidgetClose() {
    viewModel_->selectedProperty.reset();
    emitUnlessClosed(PropertyDeselectedOnDetailsWidgetClosedActionState());
}

void PropertyCubit::emitUnlessClosed(PropertyState next) {
    if (!closed_) {
        emitState(std::move(next));
    }
}

QCoro::Task<PropertyContacts> PropertyCubit::contactsOf(std::int64_t propertyId) const {
    const std::int64_t erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    std::vector<ContactWithTypeModel> loaded = co_await contacts_(erpInstanceId, propertyId);
    co_return PropertyContacts(std::move(loaded), PropertyContacts::Kind::producedSequence);
}

void PropertyCubit::logDrilldown() const {
    // Not awaited: whatever becomes of the event leaves the selection alone.
    runDetached(analytics_->logEvent(kDrilldownEvent, Json{{"map_element_type", "Property"}}));
}

void PropertyCubit::emitSelected() {
    const std::optional<PropertyModel>& selected = viewModel_->selectedProperty;
    // The selection may have been cleared meanwhile; -1 then stands for none.
    emitUnlessClosed(PropertySelectedState(selected ? selected->id() : -1));
}

}  // namespace tarnwell
