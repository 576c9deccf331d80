#pragma once

#include <vector>

#include "map_geometry.h"
#include "map_line_segment.h"

namespace tarnwell {

// A line string or multi-line string. A line string gives one line per pair of consecutive
// positions, each of one segment; a multi-line string one line per member, with all its segments
// in order (a null member, or one of fewer than two positions, gives an empty line).
class MapLine : public MapGeometry {
public:
    explicit MapLine(std::vector<std::vector<MapLineSegment>> lines);

    const std::vector<std::vector<MapLineSegment>>& lines() const { return lines_; }

    // Throws JsonTypeError for coordinates or positions of the wrong shape; any JSON number
    // serves as a coordinate.
    static MapLine fromGeometry(const ApiGeometry& geometry);
    // Reads the object as a line, whatever its "type".
    static MapLine fromJson(const Json& json);
    // A multi-line string for multilinestring, a line string for every other type.
    static MapLine read(GeometryType type, const Json& coordinates);

    GeometryExtent extent() const override;
    // Whether the box's centre lies near the line, with the box's height as the tolerance.
    bool isIntersect(const GeometryExtent& extent) const override;
    bool isPointNear(const MapPoint& point, double tolerance) const;

protected:
    bool hasSamePositions(const MapGeometry& other) const override;

private:
    std::vector<std::vector<MapLineSegment>> lines_;
};

}  // namespace tarnwell
