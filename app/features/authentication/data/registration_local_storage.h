#pragma once

#include <QCoroTask>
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
    static inline const QString kUserId = QStringLiteral("user_id");
    static inline const QString kErpInstanceId = QStringLiteral("erp_instance_id");
    static inline const QString kTenantId = QStringLiteral("tenant_id");
    static inline const QString kUsername = QStringLiteral("username");
    static inline const QString kBuildId = QStringLiteral("build_id");
    static inline const QString kSupportCode = QStringLiteral("support_code");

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

    // Removes the context's entries one after another; the map view's entries stay. Does nothing
    // while the store is not open in this process.
    static QCoro::Task<void> clear();
};

}  // namespace tarnwell
