#pragma once

#include "quillmere/src/core/i_keep_screen_awake.h"

namespace tarnwell {

// The forms engine's keep-awake, on the current platform seam.
class KeepScreenAwakeService final : public quillmere::IKeepScreenAwake {
public:
    [[nodiscard]] QCoro::Task<bool> setKeepScreenAwake(bool on) override;
};

}  // namespace tarnwell
