#include <QGuiApplication>
#include <QWindow>

#include "core/analytics/analytics_service.h"
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/data/datasource/remote/api_constants.h"
#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/domain/usecases/run_transaction_use_case.h"
#include "core/platform/platform.h"
#include "core/services/encryption/encryption_service.h"
#include "core/utils/secure_storage.h"
#include "core/utils/service_locator.h"
#include "features/authentication/domain/usecases/get_authenticated_token_use_case.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

QCoro::Task<std::shared_ptr<IEncryptionService>> createEncryptionService() {
    auto service = std::make_shared<EncryptionService>(SecureStorage::instance());
    co_await service->init();
    co_return service;
}

// The orientation of the application's window, the view every screen lays itself out in.
std::optional<QString> windowOrientation() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible()) {
            return window->width() >= window->height() ? QStringLiteral("landscape")
                                                       : QStringLiteral("portrait");
        }
    }
    return std::nullopt;
}

}  // namespace

void injectCoreServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<OfflineDatabase>(&OfflineDatabase::openConnection);
    locator.registerLazySingleton<RunTransactionUseCase>(
        [] { return std::make_shared<RunTransactionUseCase>(); });
    locator.registerSingletonAsync<IEncryptionService>(&createEncryptionService);
    locator.registerLazySingleton<RestApi<Entity>>([] {
        return std::make_shared<RestApi<Entity>>(sl().get<GetAuthenticatedTokenUseCase>(),
                                                 ApiConstants::apiBaseUrl());
    });
    locator.registerLazySingleton<IAnalyticsService>(
        [] { return std::make_shared<AnalyticsService>(Platform::current(), &windowOrientation); });
}

}  // namespace tarnwell
