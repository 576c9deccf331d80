#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// The device class a view is laid out for; unknownDeviceType is never produced.
enum class DisplayDeviceTypes { mobile, tablet, unknownDeviceType };

template <>
struct EnumNames<DisplayDeviceTypes> {
    static constexpr std::string_view type = "DisplayDeviceTypes";
    static constexpr std::array<std::string_view, 3> names = {"mobile", "tablet",
                                                              "unknownDeviceType"};
};

}  // namespace quillmere
