#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace tarnwell {

// The nine faces of the icon font, one per style.
enum class IconFace : std::uint8_t {
    Solid,
    Regular,
    Light,
    Thin,
    SharpSolid,
    SharpRegular,
    SharpLight,
    SharpThin,
    Brands,
};

inline constexpr std::array<IconFace, 9> kIconFaces = {
    IconFace::Solid,      IconFace::Regular,    IconFace::Light,
    IconFace::Thin,       IconFace::SharpSolid, IconFace::SharpRegular,
    IconFace::SharpLight, IconFace::SharpThin,  IconFace::Brands,
};

// The family name under which the face is registered, such as "FontAwesomeSolid".
QString iconFaceFamily(IconFace face);
// The face's font file in the icon font folder, such as "fa-solid-900.ttf".
QString iconFaceFileName(IconFace face);

}  // namespace tarnwell
