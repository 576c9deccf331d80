#pragma once

#include "core/error/i_failure.h"

namespace tarnwell {

// The failure of a sign-out. Sign-out lets its errors through instead, so nothing makes one.
class LogoutFailure final : public FailureBase<LogoutFailure> {
public:
    static constexpr const char* kClassName = "LogoutFailure";
    static inline const QString kMessage = QStringLiteral("Logout failure");

    LogoutFailure() : FailureBase(kMessage) {}
};

}  // namespace tarnwell
