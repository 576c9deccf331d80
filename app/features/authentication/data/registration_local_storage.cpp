#include "registration_local_storage.h"

#include <stdexcept>

#include "core/utils/shared_preferences.h"

namespace tarnwell {

namespace {

SharedPreferences* handle = nullptr;

QString required(const QString& key) {
    if (handle == nullptr) {
        throw std::logic_error("The registration context is not open");
    }
    std::optional<QString> value = handle->getString(key);
    if (!value) {
        throw std::logic_error("The registration context has no " + key.toStdString());
    }
    return *value;
}

}  // namespace

void RegistrationLocalStorage::openStore() {
    SharedPreferences& preferences = SharedPreferences::instance();
    if (!preferences.isLoaded()) {
        throw std::logic_error("The settings store is not loaded");
    }
    handle = &preferences;
}

void RegistrationLocalStorage::closeStore() {
    handle = nullptr;
}

std::optional<QString> RegistrationLocalStorage::registrationCode() {
    return handle == nullptr ? std::nullopt : handle->getString(kRegistrationCode);
}

bool RegistrationLocalStorage::isActive() {
    return registrationCode().has_value();
}

QString RegistrationLocalStorage::erpInstanceCode() {
    return required(kErpInstanceCode);
}

QString RegistrationLocalStorage::tenantName() {
    return required(kTenantName);
}

QString RegistrationLocalStorage::erpInstanceName() {
    return required(kErpInstanceName);
}

QCoro::Task<void> RegistrationLocalStorage::clear() {
    if (handle == nullptr) {
        co_return;
    }
    const QString keys[] = {kUserId,          kErpInstanceId, kTenantId,        kRegistrationCode,
                            kErpInstanceCode, kTenantName,    kErpInstanceName, kUsername,
                            kBuildId,         kSupportCode};
    for (const QString& key : keys) {
        handle->remove(key);
    }
}

}  // namespace tarnwell
