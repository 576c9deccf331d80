#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// How an image is fitted into the box of its view.
enum class ImageFit { contain, cover, fill, fitHeight, fitWidth, none, scaleDown };

template <>
struct EnumNames<ImageFit> {
    static constexpr std::string_view type = "ImageFit";
    static constexpr std::array<std::string_view, 7> names = {
        "contain", "cover", "fill", "fitHeight", "fitWidth", "none", "scaleDown"};
};

}  // namespace quillmere
