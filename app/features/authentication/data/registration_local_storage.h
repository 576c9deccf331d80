#pragma once

#include <QString>
#include <optional>

namespace tarnwell {

// The registration context the device works under, read through static accessors from the
// settings store once this process has opened it.
class RegistrationLocalStorage {
public:
    static inline const QString kRegistrationCode = QStringLiteral("registration_code");
    static inline const QString kErpInstanceCode = QStringLiteral("erp_instance_code");
    static inline const QString kTenantName = QStringLiteral("tenant_name");
    static inline const QString kErpInstanceName = QStringLiteral("erp_instance_name");

    // Opens the context's handle on the settings store, which must be loaded.
    static void openStore();
    // For tests: closes the handle again.
    static void closeStore();

    static std::optional<QString> registrationCode();
    // The store is open and holds a registration code: the device is registered.
    static bool isActive();
    // Required entries: reading one that is absent, or before the store is open, throws
    // std::logic_error.
    static QString erpInstanceCode();
    static QString tenantName();
    static QString erpInstanceName();
};

}  // namespace tarnwell
