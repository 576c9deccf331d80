/*
 * Keeps the current registration in the settings store and answers reads from it through one
 * process-wide handle. openStore sets that handle and installs an adapter that serves core's
 * registration interface from the same static reads. init and update open the store if needed and
 * pass the registration to write, which builds a list of small write functions for runAll to
 * execute. Reads of required entries go through openHandle and throw while the handle is null,
 * whereas registrationCode, isActive, isOpen and clear accept a closed store.
 */
#include "registration_local_storage.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/domain/erp_instance_code.h"
#include "core/domain/i_registration_context.h"
#include "core/utils/dot_env.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/features/registration/domain/entities/registration.h"

namespace tarnwell {

namespace {

// Null means closed. The pointer does not own the store: it refers to the SharedPreferences
// instance, so closing only forgets it.
SharedPreferences* handle = nullptr;

// The open store as core reads it.
class StoredRegistrationContext final : public IRegistrationContext {
public:
    std::optional<QString> registrationCode() const override {
        return RegistrationLocalStorage::registrationCode();
    }
    QString erpInstanceCode() const override { return RegistrationLocalStorage::erpInstanceCode(); }
    QString tenantName() const override { return RegistrationLocalStorage::tenantName(); }
    QString erpInstanceName() const override { return RegistrationLocalStorage::erpInstanceName(); }
    qint64 erpInstanceId() const override { return RegistrationLocalStorage::erpInstanceId(); }
    qint64 userId() const override { return RegistrationLocalStorage::userId(); }
};

SharedPreferences& openHandle() {
    if (handle == nullptr) {
        throw std::logic_error("The registration context is not open");
    }
    return *handle;
}

std::logic_error missing(const QString& key) {
    return std::logic_error("The registration context has no " + key.toStdString());
}

// Only an absent entry throws; an empty string that is stored is returned as it is.
QString requiredValue(const QString& key) {
    std::optional<QString> value = openHandle().getString(key);
    if (!value) {
        throw missing(key);
    }
    return *value;
}

qint64 requiredInteger(const QString& key) {
    std::optional<qint64> value = openHandle().getInt(key);
    if (!value) {
        throw missing(key);
    }
    return *value;
}

// The result refers into the registration's own optional, so it is valid only as long as the
// registration is. The key serves the error text alone.
template <typename T>
const T& required(const std::optional<T>& value, const QString& key) {
    if (!value) {
        throw std::invalid_argument("The registration has no value for " + key.toStdString());
    }
    return *value;
}

// Evaluated when its write runs, so an unloaded environment or an absent build id costs that one
// entry and not the others.
QString buildId() {
    const DotEnv& environment = DotEnv::instance();
    if (!environment.isLoaded()) {
        throw std::logic_error("The environment file has not been loaded");
    }
    std::optional<QString> value = environment.value(QString::fromLatin1(DotEnv::kBuildId));
    if (!value) {
        throw std::logic_error("The environment file has no build_id");
    }
    return *value;
}

using Write = std::function<void(SharedPreferences&)>;

// Runs every write; the first failure is thrown once all have been tried.
void runAll(const std::vector<Write>& writes) {
    // Fetched before the loop, so a closed store throws at once and no write is tried.
    SharedPreferences& store = openHandle();
    std::exception_ptr firstFailure;
    for (const Write& write : writes) {
        try {
            write(store);
        } catch (...) {
            // Later failures are dropped. If both the user id and the tenant name are missing, the
            // user id's error is rethrown, because its write comes first, and the remaining
            // entries are still written.
            if (!firstFailure) {
                firstFailure = std::current_exception();
            }
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

// The value is computed inside the returned function, not while the list is built. A throw from
// required or buildId therefore lands in runAll's try block and does not stop the other writes.
Write text(const QString& key, std::function<QString()> value) {
    return [key, value = std::move(value)](SharedPreferences& store) {
        store.setString(key, value());
    };
}

Write integer(const QString& key, std::function<qint64()> value) {
    return [key, value = std::move(value)](SharedPreferences& store) {
        store.setInt(key, value());
    };
}

// Written only when the registration has the value; otherwise the stored one stays.
Write decimalIfPresent(const QString& key, std::optional<double> value) {
    return [key, value](SharedPreferences& store) {
        if (value) {
            store.setDouble(key, *value);
        }
    };
}

// The settings file can be edited outside the application, and the code goes into request
// addresses and folder names: one that could not have been registered is no registration.
bool holdsUnsafeErpInstanceCode(const SharedPreferences& store) {
    // An absent code is not unsafe: the result is false, and registrationCode then answers from
    // its own entry.
    const std::optional<QString> code = store.getString(RegistrationLocalStorage::kErpInstanceCode);
    return code && !ErpInstanceCode::isSafe(*code);
}

}  // namespace

void RegistrationLocalStorage::openStore() {
    SharedPreferences& preferences = SharedPreferences::instance();
    if (!preferences.isLoaded()) {
        throw std::logic_error("The settings store is not loaded");
    }
    // Set only after the loaded check, so a failed open leaves the handle as it was.
    handle = &preferences;
    IRegistrationContext::install(std::make_shared<StoredRegistrationContext>());
}

void RegistrationLocalStorage::closeStore() {
    // The installed adapter stays in place; through it the registration code then reads as none
    // and the required entries throw.
    handle = nullptr;
}

bool RegistrationLocalStorage::isOpen() {
    return handle != nullptr;
}

std::optional<QString> RegistrationLocalStorage::registrationCode() {
    // The null test must come first, since the second operand dereferences the handle.
    if (handle == nullptr || holdsUnsafeErpInstanceCode(*handle)) {
        return std::nullopt;
    }
    return handle->getString(kRegistrationCode);
}

bool RegistrationLocalStorage::isActive() {
    return registrationCode().has_value();
}

QString RegistrationLocalStorage::erpInstanceCode() {
    return ErpInstanceCode::requireSafe(requiredValue(kErpInstanceCode));
}

qint64 RegistrationLocalStorage::erpInstanceId() {
    return requiredInteger(kErpInstanceId);
}

qint64 RegistrationLocalStorage::userId() {
    return requiredInteger(kUserId);
}

QString RegistrationLocalStorage::tenantName() {
    return requiredValue(kTenantName);
}

QString RegistrationLocalStorage::erpInstanceName() {
    return requiredValue(kErpInstanceName);
}

QString RegistrationLocalStorage::username() {
    return requiredValue(kUsername);
}

QString RegistrationLocalStorage::requiredText(const QString& key) {
    return requiredValue(key);
}

std::optional<double> RegistrationLocalStorage::latitude() {
    return openHandle().getDouble(kLatitude);
}

std::optional<double> RegistrationLocalStorage::longitude() {
    return openHandle().getDouble(kLongitude);
}

std::optional<double> RegistrationLocalStorage::zoom() {
    return openHandle().getDouble(kZoom);
}

QCoro::Task<void> RegistrationLocalStorage::init(Registration registration) {
    if (!isOpen()) {
        // The first context of this process overwrites whatever an earlier run left.
        openStore();
    } else {
        // Equal codes end here with nothing written, so changed names need update. A stored
        // registration with an unsafe ERP instance code reads as none, never matches, and is
        // cleared and written anew.
        if (registrationCode() == registration.registrationCode) {
            co_return;
        }
        // Clearing first keeps two registrations from mixing: if the new one has no tenant name,
        // that write fails and the entry is then absent, where it would otherwise still name the
        // previous tenant.
        co_await clear();
    }
    write(registration, true);
}

QCoro::Task<void> RegistrationLocalStorage::update(Registration registration) {
    if (!isOpen()) {
        openStore();
    }
    write(registration, false);
    // Nothing is awaited here; this statement is what makes the function a coroutine and so gives
    // the caller a task.
    co_return;
}

void RegistrationLocalStorage::write(const Registration& registration, bool wholeContext) {
    const Registration& r = registration;
    const RegistrationLocation& location = r.location;
    std::vector<Write> writes;
    if (wholeContext) {
        // The lambdas hold a reference to the caller's registration. That works because runAll
        // finishes before this method returns; the list must not be stored or run later.
        writes = {
            text(kRegistrationCode, [&r] { return r.registrationCode; }),
            text(kErpInstanceCode, [&r] { return required(r.erpInstanceCode, kErpInstanceCode); }),
            integer(kUserId, [&r] { return required(r.userId, kUserId); }),
            integer(kErpInstanceId, [&r] { return required(r.erpInstanceId, kErpInstanceId); }),
            integer(kTenantId, [&r] { return required(r.tenantId, kTenantId); }),
        };
    }
    writes.push_back(text(kTenantName, [&r] { return required(r.tenantName, kTenantName); }));
    writes.push_back(
        text(kErpInstanceName, [&r] { return required(r.erpInstanceName, kErpInstanceName); }));
    if (wholeContext) {
        writes.push_back(text(kUsername, [&r] { return required(r.username, kUsername); }));
    }
    writes.push_back(decimalIfPresent(kLatitude, location.latitude));
    writes.push_back(decimalIfPresent(kLongitude, location.longitude));
    writes.push_back(decimalIfPresent(kZoom, location.zoom));
    writes.push_back(text(kBuildId, [] { return buildId(); }));
    // Unlike the map view, a missing support code replaces the stored one, with the unknown text.
    writes.push_back(
        text(kSupportCode, [&r] { return r.supportCode.value_or(kUnknownSupportCode); }));
    runAll(writes);
}

QCoro::Task<void> RegistrationLocalStorage::clear() {
    if (handle == nullptr) {
        co_return;
    }
    // These are the entries write fills, apart from the map view. An entry added there has to be
    // added here too, or it outlives its registration.
    const QString keys[] = {kUserId,          kErpInstanceId, kTenantId,        kRegistrationCode,
                            kErpInstanceCode, kTenantName,    kErpInstanceName, kUsername,
                            kBuildId,         kSupportCode};
    for (const QString& key : keys) {
        handle->remove(key);
    }
}

}  // namespace tarnwell
