#pragma once

#include <QCoroTask>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/domain/models/map_geometry/map_point.h"
#include "core/presentation/state/state_holder.h"
#include "features/contact/domain/models/contact_with_type_model.h"
#include "features/property/presentation/cubit/i_property_deselector.h"
#include "features/property/presentation/cubit/i_property_selector.h"
#include "property_state.h"

namespace tarnwell {

class IAnalyticsService;
class IPropertyDataSource;
struct PropertyLayerViewModel;

// The property layer's state holder, one for the process: loads and empties the layer, tests
// a tap against the properties the layer last drew, and selects or deselects a property. The
// selection lives in the view model. An equal state is not delivered again; a closed holder
// refuses every state. No operation catches an error: it ends the task, leaving the state and
// selection as they were at that point.
class PropertyCubit : public StateHolder<PropertyState>,
                      public IPropertySelector,
                      public IPropertyDeselector {
public:
    static inline const QString kDrilldownEvent = QStringLiteral("drilldown_mapElement");

    // The property's contacts in the ERP instance.
    using ContactsLoader = std::function<QCoro::Task<std::vector<ContactWithTypeModel>>(
        std::int64_t erpInstanceId, std::int64_t propertyId)>;

    // Without a loader, the registered ContactBusinessDataService's.
    PropertyCubit(std::shared_ptr<IPropertyDataSource> properties,
                  std::shared_ptr<IAnalyticsService> analytics,
                  std::shared_ptr<PropertyLayerViewModel> viewModel, ContactsLoader contacts = {});

    // Getting Data, then the ready state of the bounds' properties. Of loads and hides that
    // overlap, only the one started last delivers its ready state.
    [[nodiscard]] QCoro::Task<void> getPropertyByExtent(double maxLat, double maxLong,
                                                        double minLat, double minLong);
    // Getting Data, then a ready state without properties.
    void hidePropertyLayer();
    // True only when the tap selected a property that was not selected before. While the
    // layer is hidden a tap clears the selection.
    [[nodiscard]] QCoro::Task<bool> tapOnProperty(MapPoint point);
    [[nodiscard]] QCoro::Task<void> selectPropertyById(std::int64_t propertyId) override;
    void deselectPropertyOnDetailsWidgetClose() override;

    const std::shared_ptr<PropertyLayerViewModel>& viewModel() const { return viewModel_; }

    // From now on every state is refused; closing twice does nothing.
    void close() { closed_ = true; }
    bool isClosed() const { return closed_; }

private:
    void emitUnlessClosed(PropertyState next);
    [[nodiscard]] QCoro::Task<PropertyContacts> contactsOf(std::int64_t propertyId) const;
    void logDrilldown() const;
    void emitSelected();

    std::shared_ptr<IPropertyDataSource> properties_;
    std::shared_ptr<IAnalyticsService> analytics_;
    std::shared_ptr<PropertyLayerViewModel> viewModel_;
    ContactsLoader contacts_;
    // Counts loads and hides, so that a load finishing after a newer one delivers nothing.
    std::uint64_t loadGeneration_ = 0;
    bool closed_ = false;
};

}  // namespace tarnwell
