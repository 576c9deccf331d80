#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

namespace tarnwell {

struct Registration;

// The registration context the device works under, kept in the settings store and read through
// static accessors that answer at once. Objects carry no state: all of them work on the one
// handle of this process, which the first init or update opens.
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
    static inline const QString kLatitude = QStringLiteral("latitude");
    static inline const QString kLongitude = QStringLiteral("longitude");
    static inline const QString kZoom = QStringLiteral("zoom");
    static inline const QString kBuildId = QStringLiteral("build_id");
    static inline const QString kSupportCode = QStringLiteral("support_code");
    // What the context holds for a registration without a support code.
    static inline const QString kUnknownSupportCode = QStringLiteral("Unknown");

    // Opens the context's handle on the settings store, which must be loaded.
    static void openStore();
    // For tests: closes the handle again.
    static void closeStore();
    static bool isOpen();

    // None while the store is closed, and while it holds an ERP instance code that could not
    // name a folder: such a code could not have been registered.
    static std::optional<QString> registrationCode();
    // The store is open and holds a registration code: the device is registered.
    static bool isActive();
    // Required entries: reading one that is absent, or before the store is open, throws
    // std::logic_error; so does an ERP instance code that could not name a folder.
    static QString erpInstanceCode();
    static qint64 erpInstanceId();
    static qint64 userId();
    static QString tenantName();
    static QString erpInstanceName();
    static QString username();
    // A required text entry by its key, for the account screen and analytics.
    static QString requiredText(const QString& key);
    // The last registration's map view; absent entries give none, a closed store throws.
    static std::optional<double> latitude();
    static std::optional<double> longitude();
    static std::optional<double> zoom();

    // Makes the registration the current context. An open store that already holds its code is
    // left as it is; another code clears the context first. Every write is tried; the first
    // that failed is thrown afterwards, and the writes that succeeded stay.
    [[nodiscard]] QCoro::Task<void> init(Registration registration);
    // Refreshes the names, the map view, the build id and the support code only.
    [[nodiscard]] QCoro::Task<void> update(Registration registration);
    // Removes the context's entries one after another; the map view's entries stay. Does nothing
    // while the store is not open in this process.
    [[nodiscard]] static QCoro::Task<void> clear();

private:
    static void write(const Registration& registration, bool wholeContext);
};

}  // namespace tarnwell
