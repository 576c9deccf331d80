#include "core/utils/service_locator.h"
#include "features/adhoc_job/presentation/notifier/adhoc_job_parameter_notifier.h"
#include "features/map/presentation/widgets/adhoc/map_adhoc_job_button_handler.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectAdhocJobServiceLocator() {
    sl().registerLazySingleton<AdhocJobParameterNotifier>(
        [] { return std::make_shared<AdhocJobParameterNotifier>(); });
    // The map screen's add-job button starts the flow through it.
    sl().registerLazySingleton<IAdhocJobButtonHandler>(
        [] { return std::make_shared<MapAdhocJobButtonHandler>(); });
}

}  // namespace tarnwell
