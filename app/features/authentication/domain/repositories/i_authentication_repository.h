#pragma once

#include <memory>

#include "core/data/i_stream_manager.h"
#include "features/authentication/domain/entities/authentication_status.h"

namespace tarnwell {

// A repository that reports the outcomes of its sign-ins and sign-outs on a status stream.
class IAuthenticationRepository {
public:
    // Without a stream manager of the caller's, the repository keeps one of its own.
    explicit IAuthenticationRepository(
        std::shared_ptr<IStreamManager<AuthenticationStatus>> statusStream =
            std::make_shared<IStreamManager<AuthenticationStatus>>())
        : statusStream_(std::move(statusStream)) {}
    virtual ~IAuthenticationRepository() = default;

    // Exactly the statuses added from the moment it is listened to; those added before wait.
    StreamController<AuthenticationStatus>& status() { return statusStream_->stream(); }
    // Closes the status stream; completes once its listener has been told.
    [[nodiscard]] QCoro::Task<void> dispose() { return statusStream_->close(); }

protected:
    IStreamManager<AuthenticationStatus>& statusStream() { return *statusStream_; }

private:
    std::shared_ptr<IStreamManager<AuthenticationStatus>> statusStream_;
};

}  // namespace tarnwell
