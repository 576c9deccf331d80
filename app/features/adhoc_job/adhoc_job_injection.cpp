#include "core/utils/service_locator.h"
#include "features/adhoc_job/presentation/notifier/adhoc_job_parameter_notifier.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectAdhocJobServiceLocator() {
    sl().registerLazySingleton<AdhocJobParameterNotifier>(
        [] { return std::make_shared<AdhocJobParameterNotifier>(); });
}

}  // namespace tarnwell
