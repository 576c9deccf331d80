#pragma once

#include "quillmere/src/core/value_map.h"
#include "quillmere/src/custom_widgets/media/save_media_arguments.h"

namespace quillmere {

// The EXIF attributes a captured photo gets: the position's references and magnitudes, the
// heading (none is 0, a negative one turned by 360) and the orientation; only the orientation
// without a position.
ValueMap photoExifAttributes(const SaveMediaArguments& arguments);

}  // namespace quillmere
