#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace tarnwell {

// The registration the device works under, as core reads it (the REST client's header and
// address, the analytics parameters). The registration feature installs its stored context when
// it opens it; until then the device counts as not registered.
class IRegistrationContext {
public:
    virtual ~IRegistrationContext() = default;

    // None when the device is not registered.
    virtual std::optional<QString> registrationCode() const = 0;
    // The readers below throw std::logic_error when the device is not registered.
    virtual QString erpInstanceCode() const = 0;
    virtual QString tenantName() const = 0;
    virtual QString erpInstanceName() const = 0;
    // The ids that scope the organisation's rows and the user's own.
    virtual qint64 erpInstanceId() const = 0;
    virtual qint64 userId() const = 0;

    bool isActive() const { return registrationCode().has_value(); }

    // The installed context, or one that is never registered.
    static const IRegistrationContext& current();
    static void install(std::shared_ptr<const IRegistrationContext> context);
};

}  // namespace tarnwell
