/*
 * Joins the environment's base address, an encoded ERP instance code and a fixed ending into full
 * request addresses. The check of the base address is separate: building an address does not run
 * it.
 */
#include "api_constants.h"

#include <QUrl>
#include <stdexcept>

#include "core/error/exception.h"
#include "core/utils/dot_env.h"

namespace tarnwell {

namespace {

// Encoding keeps the code within one path segment: "A/1" becomes "A%2F1". No slash is put before
// it, so the base address must end in one.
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

void ApiConstants::checkApiBaseUrl() {
    const std::optional<QString> base =
        DotEnv::instance().value(QString::fromLatin1(DotEnv::kApiBaseUrl));
    if (!base) {
        return;
    }
    // Strict mode refuses malformed text that QUrl would otherwise try to repair. Text without a
    // scheme, such as "host/api", parses as a bare path and fails on its empty host.
    const QUrl address(*base, QUrl::StrictMode);
    const QString scheme = address.scheme();
    if (!address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        throw Exception(
            QStringLiteral("The environment file's api_base_url %1 is not an http or https address")
                .arg(*base));
    }
}

QString ApiConstants::getCreateRegistrationUrl(const QString& erpInstanceCode) {
    return withCode(erpInstanceCode, "/registrations");
}

QString ApiConstants::getControlRefreshUrl(const QString& erpInstanceCode) {
    return withCode(erpInstanceCode, "/control");
}

}  // namespace tarnwell
