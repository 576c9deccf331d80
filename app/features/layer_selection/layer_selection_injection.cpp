#include "core/config/cubit/tile_cubit.h"
#include "core/utils/service_locator.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectLayerSelectionServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<TileCubit>([] { return std::make_shared<TileCubit>(); });
}

}  // namespace tarnwell
