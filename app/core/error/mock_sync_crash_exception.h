#pragma once

#include "core/error/exception.h"

namespace tarnwell {

// The mock error of the test builds' switch: what the property download throws while the
// switch is on.
class MockSyncCrashException : public Exception {
public:
    using Exception::Exception;

    QString toString() const override {
        return QStringLiteral("This is a mock exception for testing purposes: ") + message();
    }
};

}  // namespace tarnwell
