#pragma once

#include "core/error/i_failure.h"

namespace tarnwell {

// Neither the cache, a renewal nor a sign-in gave an access token.
class NoTokenFoundFailure final : public FailureBase<NoTokenFoundFailure> {
public:
    static constexpr const char* kClassName = "NoTokenFoundFailure";
    static inline const QString kMessage = QStringLiteral("Cannot found authenticated token");

    NoTokenFoundFailure() : FailureBase(kMessage) {}
};

}  // namespace tarnwell
