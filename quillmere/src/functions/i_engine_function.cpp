#include "i_engine_function.h"

#include <memory>
#include <vector>

#include "as_string_function.h"
#include "compare_date_time_function.h"
#include "compare_time_of_day_function.h"
#include "date_time_function.h"
#include "if_contains_function.h"
#include "if_repeats_function.h"
#include "iif_function.h"
#include "max_function.h"
#include "min_function.h"
#include "number_function.h"
#include "option_value_function.h"
#include "parse_int_function.h"
#include "repeater_filter_function.h"
#include "repeater_val_function.h"
#include "switch_function.h"
#include "time_of_day_function.h"

namespace quillmere {

namespace {

// Stateless, so one list serves every registry.
const std::vector<std::shared_ptr<const IEngineFunction>>& engineFunctions() {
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
        table.insert(function->type(), [function](const std::optional<ValueList>& args,
                                                  OvJsonWidgetRegistry& registry) {
            return function->body(args, registry);
        });
    }
}

}  // namespace quillmere
