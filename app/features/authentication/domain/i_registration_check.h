#pragma once

namespace tarnwell {

// The registration check as sign-out needs it. The registration feature registers its check
// under this type.
class IRegistrationCheck {
public:
    virtual ~IRegistrationCheck() = default;

    // Back to the start, so that the next sign-in checks again.
    virtual void resetInitialState() = 0;
};

}  // namespace tarnwell
