/*
 * Fills a function table from a fixed list of function objects. Each entry is a small closure that
 * forwards the call's arguments and the calling form's registry to the object's body(), while
 * type() supplies the key. The list is built on first use and then shared, so whatever depends on
 * a form has to come in through the registry argument and not be kept in the object.
 */
#include "quillmere/src/functions/i_engine_function.h"

#include <memory>
#include <vector>

#include "quillmere/src/functions/as_string_function.h"
#include "quillmere/src/functions/compare_date_time_function.h"
#include "quillmere/src/functions/compare_time_of_day_function.h"
#include "quillmere/src/functions/date_time_function.h"
#include "quillmere/src/functions/if_contains_function.h"
#include "quillmere/src/functions/if_repeats_function.h"
#include "quillmere/src/functions/iif_function.h"
#include "quillmere/src/functions/max_function.h"
#include "quillmere/src/functions/min_function.h"
#include "quillmere/src/functions/number_function.h"
#include "quillmere/src/functions/option_value_function.h"
#include "quillmere/src/functions/parse_int_function.h"
#include "quillmere/src/functions/repeater_filter_function.h"
#include "quillmere/src/functions/repeater_val_function.h"
#include "quillmere/src/functions/switch_function.h"
#include "quillmere/src/functions/time_of_day_function.h"

namespace quillmere {

namespace {

// Stateless, so one list serves every registry.
const std::vector<std::shared_ptr<const IEngineFunction>>& engineFunctions() {
    // A function listed here becomes callable by expressions. Its type() must differ from the
    // others, since a later insert under the same key replaces the earlier one.
    static const std::vector<std::shared_ptr<const IEngineFunction>> functions{
        std::make_shared<IfContainsFunction>(),
        std::make_shared<IfRepeatsFunction>(),
        std::make_shared<IIFFunction>(),
        std::make_shared<RepeaterValFunction>(),
        std::make_shared<RepeaterFilterFunction>(),
        std::make_shared<OptionValueFunction>(),
        std::make_shared<ParseIntFunction>(),
        std::make_shared<NumberFunction>(),
        std::make_shared<AsStringFunction>(),
        std::make_shared<DateTimeFunction>(),
        std::make_shared<TimeOfDayFunction>(),
        std::make_shared<SwitchFunction>(),
        std::make_shared<CompareDateTimeFunction>(),
        std::make_shared<CompareTimeOfDayFunction>(),
        std::make_shared<MaxFunction>(),
        std::make_shared<MinFunction>()};
    return functions;
}

}  // namespace

void IEngineFunction::addEngineFunctions(FunctionTable& table) {
    for (const auto& function : engineFunctions()) {
        // The shared_ptr is captured by value, so each table entry keeps its function object alive
        // on its own.
        table.insert(function->type(), [function](const std::optional<ValueList>& args,
                                                  OvJsonWidgetRegistry& registry) {
            return function->body(args, registry);
        });
    }
}

}  // namespace quillmere
