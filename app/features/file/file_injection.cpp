#include "core/data/datasource/db/offline/offline_database.h"
#include "core/utils/service_locator.h"
#include "features/file/data/file_data_access.h"
#include "features/file/services/file_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectFileServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<IFileDataAccess>(
        [] { return std::make_shared<FileDataAccess>(sl().get<OfflineDatabase>()); });
    locator.registerLazySingleton<IFileService>(
        [] { return std::make_shared<FileService>(sl().get<IFileDataAccess>()); });
}

}  // namespace tarnwell
