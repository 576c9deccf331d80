#include "register_value_converters.h"

#include "bool_value_converter.h"
#include "date_time_value_converter.h"
#include "double_value_converter.h"
#include "dynamic_value_converter.h"
#include "evaluation_exception_set_converter.h"
#include "file_item_value_converter.h"
#include "integer_value_converter.h"
#include "lookup_entry_converter.h"
#include "lookup_entry_set_converter.h"
#include "number_value_converter.h"
#include "option_selection_converter.h"
#include "option_selection_set_converter.h"
#include "repeater_state_converter.h"
#include "src/global/engine_services.h"
#include "src/registry/ov_json_widget_registry.h"
#include "string_set_converter.h"
#include "string_value_converter.h"
#include "time_of_day_value_converter.h"

namespace quillmere {

namespace {

template <typename T, typename Converter>
void registerConverter() {
    EngineServices::registerFactoryOnce<PropertyValueConverter<T>>(
        [](const std::any&) { return std::make_shared<Converter>(); });
}

}  // namespace

void registerValueConverters() {
    registerConverter<QString, StringValueConverter>();
    registerConverter<DateTime, DateTimeValueConverter>();
    registerConverter<qint64, IntegerValueConverter>();
    registerConverter<bool, BoolValueConverter>();
    registerConverter<TimeOfDay, TimeOfDayValueConverter>();
    registerConverter<double, DoubleValueConverter>();
    registerConverter<Number, NumberValueConverter>();
    registerConverter<OptionSelection, OptionSelectionConverter>();
    registerConverter<OptionSelectionSet, OptionSelectionSetConverter>();
    registerConverter<Value, DynamicValueConverter>();
    registerConverter<std::shared_ptr<const FileItem>, FileItemValueConverter>();
    registerConverter<std::shared_ptr<const LookupEntry>, LookupEntryConverter>();
    registerConverter<LookupEntrySet, LookupEntrySetConverter>();
    EngineServices::registerFactoryOnce<PropertyValueConverter<std::shared_ptr<RepeaterState>>>(
        [](const std::any& registry) {
            return std::make_shared<RepeaterStateConverter>(
                *std::any_cast<OvJsonWidgetRegistry*>(registry));
        });
    registerConverter<StringSet, StringSetConverter>();
    registerConverter<EvaluationExceptionSet, EvaluationExceptionSetConverter>();
}

}  // namespace quillmere
