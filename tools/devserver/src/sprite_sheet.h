#pragma once

#include <string>

#include "json.h"

namespace tarnwell::devserver {

// The street style's few icons ("park", "dot"), drawn by the server side by side on one PNG
// sheet, and the sprite index that places them; `ratio` 2 gives the "@2x" sheet.
class SpriteSheet {
public:
    static constexpr int kIconSide = 16;

    static Json index(int ratio);
    static std::string png(int ratio);
};

}  // namespace tarnwell::devserver
