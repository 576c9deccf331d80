#pragma once

#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// The basemap kind of the engine's maps.
enum class MapTileType { raster, vector };

template <>
struct EnumNames<MapTileType> {
    static constexpr std::string_view type = "MapTileType";
    static constexpr std::array<std::string_view, 2> names = {"raster", "vector"};
};

}  // namespace quillmere
