#include "core/utils/service_locator.h"
#include "features/file/services/file_storage_manager.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectDynamicFormServiceLocator() {
    ServiceLocator& locator = sl();
    // The one manager every caller switches to the current registration.
    locator.registerLazySingleton<IFileStorageManager>(
        [] { return std::make_shared<FileStorageManager>(); });
    // A second, separate instance that no feature resolves.
    locator.registerLazySingleton<quillmere::IFilePathManager>(
        [] { return std::make_shared<FileStorageManager>(); });
}

}  // namespace tarnwell
