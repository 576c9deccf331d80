#pragma once

namespace tarnwell {

// The platform's selection feedback. A desktop has none; tests record the clicks.
class IHapticFeedback {
public:
    virtual ~IHapticFeedback() = default;
    virtual void selectionClick() = 0;
};

}  // namespace tarnwell
