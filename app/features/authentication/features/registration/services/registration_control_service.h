#pragma once

#include <QCoroTask>
#include <memory>

#include "features/authentication/features/registration/data/repositories/registration_repository.h"
#include "features/data_synchronisation_management/domain/synchronisation_outcome.h"

namespace tarnwell {

// The control refresh of a manual synchronisation: tells the server which device and version
// work under the current registration and takes the registration back as the server now sees it.
class RegistrationControlService {
public:
    explicit RegistrationControlService(std::shared_ptr<RegistrationRepository> repository)
        : repository_(std::move(repository)) {}

    // The server's failure as it comes, or the failure of storing its registration; on success
    // the row is replaced, the context's names, map view, build id and support code are updated
    // and a plain result comes back. The registration code, ERP instance code, ids and user name
    // stay.
    [[nodiscard]] QCoro::Task<SynchronisationOutcome> attemptControlRefresh();

private:
    std::shared_ptr<RegistrationRepository> repository_;
};

}  // namespace tarnwell
