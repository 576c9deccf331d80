/*
 * Holds the one registration context of the process, which current() reads and install() replaces.
 * Before the first install an Unregistered object answers: it gives no registration code, so
 * isActive() is false, and its other readers throw.
 */
#include "i_registration_context.h"

#include <stdexcept>

namespace tarnwell {

namespace {

class Unregistered final : public IRegistrationContext {
public:
    std::optional<QString> registrationCode() const override { return std::nullopt; }
    QString erpInstanceCode() const override { throw notRegistered(); }
    QString tenantName() const override { throw notRegistered(); }
    QString erpInstanceName() const override { throw notRegistered(); }
    qint64 erpInstanceId() const override { throw notRegistered(); }
    qint64 userId() const override { throw notRegistered(); }

private:
    static std::logic_error notRegistered() {
        return std::logic_error("The device is not registered");
    }
};

std::shared_ptr<const IRegistrationContext>& installedContext() {
    // Built on the first call, so current() has an object to return even during static
    // initialisation.
    static std::shared_ptr<const IRegistrationContext> context = std::make_shared<Unregistered>();
    return context;
}

}  // namespace

// The reference lasts only as long as something owns that context; install() drops the ownership
// held here.
const IRegistrationContext& IRegistrationContext::current() {
    return *installedContext();
}

void IRegistrationContext::install(std::shared_ptr<const IRegistrationContext> context) {
    // Installing null returns the device to the unregistered state, so the pointer that current()
    // dereferences is never null.
    installedContext() = context ? std::move(context) : std::make_shared<Unregistered>();
}

}  // namespace tarnwell
