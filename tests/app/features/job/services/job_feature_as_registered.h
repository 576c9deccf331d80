#pragma once

#include <memory>

#include "core/analytics/i_analytics_service.h"
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/utils/dot_env.h"
#include "core/utils/service_locator.h"
#include "features/authentication/domain/usecases/get_authenticated_token_use_case.h"
#include "service_locator_functions.h"

namespace tarnwell::testing {

// A locator holding only the job, form and file features as the application registers them,
// over the database and with the analytics sink. The file feature's services read the server's
// address when they are made: it is set to a closed port, so nothing reaches a server.
inline void registerJobFeatureAsTheApplicationDoes(std::shared_ptr<OfflineDatabase> database,
                                                   std::shared_ptr<IAnalyticsService> analytics) {
    sl().reset();
    sl().registerSingleton<OfflineDatabase>(std::move(database));
    sl().registerSingleton<IAnalyticsService>(std::move(analytics));
    DotEnv::instance().loadFromText(QStringLiteral("api_base_url=http://127.0.0.1:1/api/\n"));
    sl().registerSingleton<GetAuthenticatedTokenUseCase>(
        std::make_shared<GetAuthenticatedTokenUseCase>(nullptr));
    injectJobServiceLocator();
    injectDynamicFormServiceLocator();
    injectFileServiceLocator();
}

}  // namespace tarnwell::testing
