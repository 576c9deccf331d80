#pragma once

#include <set>
#include <utility>

#include "features/job_location/presentation/utils/tappable_location.h"

namespace tarnwell {

// Which of a job location map's records a tap box hits: a polygon when the box's centre lies
// inside it, a line when the centre lies within the box's height of it, a point when one of its
// points lies in the box, edges included. A record without all four bounding values is never
// hit. A record whose geometry text cannot be read as a shape is skipped, and said so in the
// developer log once per record, so that the records after it are still tested.
class JobLocationTapTest {
public:
    // The records hit, in the order of `locations`.
    TappableLocations hits(const TappableLocations& locations, const GeometryExtent& box);

private:
    bool isHit(const TappableLocation& location, const GeometryExtent& box);
    void reportUnreadable(const TappableLocation& location, const char* reason);

    // By kind and id: inline records and stored ones may share an id.
    std::set<std::pair<std::size_t, std::int64_t>> reported_;
};

}  // namespace tarnwell
