/*
 * Registers the file feature's services with the service locator, each under its interface. The
 * factories fetch their dependencies from the locator when they run, which links the file service
 * to the download, upload and API layers. The database, the token use case and the storage manager
 * are fetched but not registered here, so they must be available before a factory that needs them
 * runs.
 */
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/data/datasource/remote/api_constants.h"
#include "core/data/datasource/remote/rest_api.h"
#include "core/services/download/background_download_manager.h"
#include "core/services/s3/s3_client_factory.h"
#include "core/utils/service_locator.h"
#include "core/utils/timer_delay.h"
#include "features/authentication/domain/usecases/get_authenticated_token_use_case.h"
#include "features/file/data/datasources/file_api_service.h"
#include "features/file/data/file_data_access.h"
#include "features/file/services/attachment_download_manager.h"
#include "features/file/services/capture_file_upload_manager.h"
#include "features/file/services/file_download_manager.h"
#include "features/file/services/file_service.h"
#include "features/file/services/file_upload_manager.h"
#include "features/file/services/i_file_storage_manager.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

// An empty tag that only selects the RestApi instantiation used for the file routes.
struct FileApiEntity {};

std::shared_ptr<IFileApiService> createFileApiService() {
    // The token use case and base address are read when this factory runs, not at registration.
    auto restApi = std::make_shared<RestApi<FileApiEntity>>(
        sl().get<GetAuthenticatedTokenUseCase>(), ApiConstants::apiBaseUrl());
    return std::make_shared<FileApiService>(std::move(restApi));
}

}  // namespace

// The lambdas capture nothing and call sl() themselves, so they do not depend on the local
// reference. Because lookups happen inside the factories, a service may be registered before the
// ones it depends on.
void injectFileServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<IFileDataAccess>(
        [] { return std::make_shared<FileDataAccess>(sl().get<OfflineDatabase>()); });
    locator.registerLazySingleton<IBackgroundDownloadManager>(
        [] { return std::make_shared<BackgroundDownloadManager>(); });
    locator.registerLazySingleton<IFileDownloadManager>([] {
        return std::make_shared<FileDownloadManager>(sl().get<IBackgroundDownloadManager>());
    });
    // Downloads form a chain: this manager uses the file download manager, which in turn uses the
    // background one.
    locator.registerLazySingleton<IAttachmentDownloadManager>([] {
        return std::make_shared<AttachmentDownloadManager>(sl().get<IFileDownloadManager>(),
                                                           sl().get<IFileDataAccess>(),
                                                           sl().get<IFileStorageManager>());
    });
    locator.registerLazySingleton<IFileApiService>(&createFileApiService);
    locator.registerLazySingleton<IS3ClientFactory>(
        [] { return std::make_shared<S3ClientFactory>(S3ClientFactory::buildEndpoint()); });
    locator.registerLazySingleton<IFileUploadManager>(
        [] { return std::make_shared<FileUploadManager>(sl().get<IS3ClientFactory>()); });
    // Uploads form a similar chain, from this manager through the file upload manager to the S3
    // client factory.
    locator.registerLazySingleton<ICaptureFileUploadManager>([] {
        return std::make_shared<CaptureFileUploadManager>(sl().get<IFileDataAccess>(),
                                                          sl().get<IFileUploadManager>());
    });
    locator.registerLazySingleton<IFileService>([] {
        // The delay is created for this service alone and is not available through the locator.
        return std::make_shared<FileService>(
            sl().get<IFileDataAccess>(), sl().get<IAttachmentDownloadManager>(),
            sl().get<IFileApiService>(), std::make_shared<TimerDelay>(),
            sl().get<ICaptureFileUploadManager>());
    });
}

}  // namespace tarnwell
