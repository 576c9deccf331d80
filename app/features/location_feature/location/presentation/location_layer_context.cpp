/*
 * Gathers what the location layers need from the service locator. The visibility cubit and the tap
 * selection are passed on as the locator gives them, while the two renderer lookups are new
 * objects at each call, wrapped around the registered view model and the registered renderer
 * service.
 */
#include "features/location_feature/location/presentation/location_layer_context.h"

#include "core/utils/service_locator.h"
#include "features/layer_selection/presentation/cubit/layer_visibility_cubit.h"
#include "features/location_feature/location/presentation/cached_external_renderer_lookup.h"
#include "features/location_feature/location/presentation/i_location_tap_selection.h"
#include "features/location_feature/location/presentation/stored_external_renderer_lookup.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "features/location_feature/location_external_renderer/data/location_external_renderer_business_data_service.h"

namespace tarnwell {

LocationLayerContext LocationLayerContext::fromServiceLocator(qreal devicePixelRatio) {
    ServiceLocator& locator = sl();
    // Braced initializers run in order, so the first service that is not registered ends the call
    // before later ones are fetched.
    return {.layerVisibility = locator.get<LayerVisibilityCubit>(),
            .tapSelection = locator.get<ILocationTapSelection>(),
            .markerRenderers = std::make_shared<CachedExternalRendererLookup>(
                locator.get<LocationSelectionViewModel>()),
            .shapeRenderers = std::make_shared<StoredExternalRendererLookup>(
                locator.get<LocationExternalRendererBusinessDataService>()),
            .devicePixelRatio = devicePixelRatio};
}

}  // namespace tarnwell
