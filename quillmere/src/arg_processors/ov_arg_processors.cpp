/*
 * Assembles the processor chains, whose order matters because the raw processor accepts every
 * value and therefore has to stand last. Every call creates new processor objects.
 */
#include "quillmere/src/arg_processors/ov_arg_processors.h"

#include "quillmere/src/arg_processors/date_expression_arg_processor.h"
#include "quillmere/src/arg_processors/list_arg_processor.h"
#include "quillmere/src/arg_processors/map_arg_processor.h"
#include "quillmere/src/arg_processors/ov_expression_arg_processor.h"
#include "quillmere/src/arg_processors/raw_arg_processor.h"
#include "quillmere/src/arg_processors/time_expression_arg_processor.h"

namespace quillmere {

ArgProcessors OvArgProcessors::defaults() {
    return {std::make_shared<MapArgProcessor>(), std::make_shared<ListArgProcessor>(),
            std::make_shared<OvExpressionArgProcessor>(), std::make_shared<RawArgProcessor>()};
}

ArgProcessors OvArgProcessors::engine(const Clock& clock) {
    ArgProcessors chain{std::make_shared<TimeExpressionArgProcessor>(clock),
                        std::make_shared<DateExpressionArgProcessor>(clock)};
    // The defaults follow the time and date processors, so a text in their notation meets those
    // before the raw processor can accept it.
    for (auto& processor : defaults()) {
        chain.push_back(std::move(processor));
    }
    return chain;
}

ArgProcessors OvArgProcessors::keys() {
    // Passing false turns off translation and recording, so a key whose expression fails to parse
    // or evaluate on its own stays as written.
    return {std::make_shared<OvExpressionArgProcessor>(false), std::make_shared<RawArgProcessor>()};
}

}  // namespace quillmere
