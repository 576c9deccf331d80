/*
 * Registers how the property feature's objects are made and which are shared. Data accesses and
 * services come from factories, while the view model, visibility notifier and cubit are lazy
 * singletons, so their users work on the same selection and visibility. Recipes resolve their
 * dependencies when they run, not at registration, so the order of the calls here does not matter.
 */
#include <memory>

#include "core/analytics/i_analytics_service.h"
#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/widgets/details_widget/property_details_widget_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/property/data/property_business_data_access.h"
#include "features/property/data/property_business_data_service.h"
#include "features/property/presentation/cubit/property_cubit.h"
#include "features/property/presentation/notifier/property_layer_visibility_notifier.h"
#include "features/property/presentation/view_model/property_layer_view_model.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

// Every request gets a new service with a new data access.
std::shared_ptr<PropertyBusinessDataService> newPropertyService() {
    // Both arguments are looked up per call, so their types must be registered by the time a
    // service is requested.
    return std::make_shared<PropertyBusinessDataService>(sl().get<PropertyBusinessDataAccess>(),
                                                         sl().get<RestApi<Entity>>());
}

}  // namespace

void injectPropertyServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<PropertyDetailsWidgetStateManager>(
        [] { return std::make_shared<PropertyDetailsWidgetStateManager>(); });
    // The same class is registered under its generic base and, below, its own name, so callers can
    // ask for either.
    locator.registerFactory<BusinessDataAccess<DB_Property, DB_StagingProperty>>(
        [] { return std::make_shared<PropertyBusinessDataAccess>(); });
    locator.registerFactory<PropertyBusinessDataAccess>(
        [] { return std::make_shared<PropertyBusinessDataAccess>(); });
    locator.registerFactory<BusinessDataService<ApiPropertyModel, DB_Property, DB_StagingProperty>>(
        &newPropertyService);
    locator.registerFactory<PropertyBusinessDataService>(&newPropertyService);
    locator.registerLazySingleton<PropertyLayerViewModel>(
        [] { return std::make_shared<PropertyLayerViewModel>(); });
    locator.registerLazySingleton<PropertyLayerVisibilityNotifier>(
        [] { return std::make_shared<PropertyLayerVisibilityNotifier>(); });
    // Takes one service from the factory and keeps it for the cubit's lifetime. No contacts loader
    // is passed, so the cubit falls back to the registered contact service.
    locator.registerLazySingleton<PropertyCubit>([] {
        std::shared_ptr<PropertyBusinessDataService> service =
            sl().get<PropertyBusinessDataService>();
        std::shared_ptr<IAnalyticsService> analytics = sl().get<IAnalyticsService>();
        return std::make_shared<PropertyCubit>(std::move(service), std::move(analytics),
                                               sl().get<PropertyLayerViewModel>());
    });
    // The property panel and the adhoc job flow select through the same holder.
    locator.registerLazySingleton<IPropertySelector>([] { return sl().get<PropertyCubit>(); });
    // Resolves to the existing cubit instead of building another, so a deselection reaches the
    // holder that made the selection.
    locator.registerLazySingleton<IPropertyDeselector>([] { return sl().get<PropertyCubit>(); });
}

}  // namespace tarnwell
