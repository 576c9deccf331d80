#include "api_constants.h"

#include <QUrl>
#include <stdexcept>

#include "core/utils/dot_env.h"

namespace tarnwell {

namespace {

QString withCode(const QString& erpInstanceCode, const char* endpoint) {
    return ApiConstants::apiBaseUrl()
           + QString::fromLatin1(QUrl::toPercentEncoding(erpInstanceCode))
           + QLatin1String(endpoint);
}

}  // namespace

QString ApiConstants::apiBaseUrl() {
    const DotEnv& environment = DotEnv::instance();
    if (!environment.isLoaded()) {
        throw std::logic_error("The environment file has not been loaded");
    }
    std::optional<QString> base = environment.value(QString::fromLatin1(DotEnv::kApiBaseUrl));
    if (!base) {
        throw std::logic_error("The environment file has no api_base_url");
    }
    return *base;
}

QString ApiConstants::getCreateRegistrationUrl(const QString& erpInstanceCode) {
    return withCode(erpInstanceCode, "/registrations");
}

QString ApiConstants::getControlRefreshUrl(const QString& erpInstanceCode) {
    return withCode(erpInstanceCode, "/control");
}

}  // namespace tarnwell
