#pragma once

#include <QCoroTask>

namespace quillmere {

// Holds the display awake while work runs that the user is not touching the screen for.
class IKeepScreenAwake {
public:
    virtual ~IKeepScreenAwake() = default;

    // On holds the display awake, off lets it blank again. Answers whether it is held
    // afterwards; never throws.
    [[nodiscard]] virtual QCoro::Task<bool> setKeepScreenAwake(bool on) = 0;
};

}  // namespace quillmere
