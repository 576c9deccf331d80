#pragma once

#include <cstdint>

#include "features/location_feature/location/presentation/icon_face.h"

namespace tarnwell {

// One entry of the generated catalogue table: its title as a slice of kLocationIconTitles, its
// face, its code point (0 where the metadata gave none) and whether the metadata lists the
// entry's style among the styles that the build's faces draw.
struct LocationIconTableEntry {
    std::uint32_t titleOffset;
    std::uint8_t titleLength;
    IconFace face;
    bool drawable;
    char32_t codePoint;
};

// Generated at build time by tools/icongen from the icon names and the icon font's metadata,
// in catalogue order.
extern const int kLocationIconCount;
extern const char16_t kLocationIconTitles[];
extern const LocationIconTableEntry kLocationIconTable[];

}  // namespace tarnwell
