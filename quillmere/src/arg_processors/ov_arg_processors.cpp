#include "ov_arg_processors.h"

#include "list_arg_processor.h"
#include "map_arg_processor.h"
#include "raw_arg_processor.h"

namespace quillmere {

ArgProcessors OvArgProcessors::defaults() {
    return {std::make_shared<MapArgProcessor>(), std::make_shared<ListArgProcessor>(),
            std::make_shared<RawArgProcessor>()};
}

ArgProcessors OvArgProcessors::engine() {
    return defaults();
}

ArgProcessors OvArgProcessors::keys() {
    return {std::make_shared<RawArgProcessor>()};
}

}  // namespace quillmere
