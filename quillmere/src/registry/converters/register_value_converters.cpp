/*
 * Fills EngineServices with factories that build a converter for a requested value type. Each
 * factory is filed under the PropertyValueConverter interface of its type, so code asking for one
 * needs no concrete converter class. Most converters are built without arguments, but the one for
 * repeater models takes a widget registry from the request.
 */
#include "quillmere/src/registry/converters/register_value_converters.h"

#include "quillmere/src/global/engine_services.h"
#include "quillmere/src/registry/converters/bool_value_converter.h"
#include "quillmere/src/registry/converters/date_time_value_converter.h"
#include "quillmere/src/registry/converters/double_value_converter.h"
#include "quillmere/src/registry/converters/dynamic_value_converter.h"
#include "quillmere/src/registry/converters/evaluation_exception_set_converter.h"
#include "quillmere/src/registry/converters/file_item_value_converter.h"
#include "quillmere/src/registry/converters/integer_value_converter.h"
#include "quillmere/src/registry/converters/lookup_entry_converter.h"
#include "quillmere/src/registry/converters/lookup_entry_set_converter.h"
#include "quillmere/src/registry/converters/number_value_converter.h"
#include "quillmere/src/registry/converters/option_selection_converter.h"
#include "quillmere/src/registry/converters/option_selection_set_converter.h"
#include "quillmere/src/registry/converters/repeater_state_converter.h"
#include "quillmere/src/registry/converters/string_set_converter.h"
#include "quillmere/src/registry/converters/string_value_converter.h"
#include "quillmere/src/registry/converters/time_of_day_value_converter.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

namespace {

// Converter must derive from PropertyValueConverter<T> and be default-constructible; the argument
// of the request is ignored.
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
    // A new object per request matters here: setFormatter throws on a second call, so two users
    // could not share one converter and each set a format.
    registerConverter<Number, NumberValueConverter>();
    registerConverter<OptionSelection, OptionSelectionConverter>();
    registerConverter<OptionSelectionSet, OptionSelectionSetConverter>();
    registerConverter<Value, DynamicValueConverter>();
    // The const belongs to the key: a converter for std::shared_ptr<FileItem> would be a different
    // type, which this entry does not serve.
    registerConverter<std::shared_ptr<const FileItem>, FileItemValueConverter>();
    registerConverter<std::shared_ptr<const LookupEntry>, LookupEntryConverter>();
    registerConverter<LookupEntrySet, LookupEntrySetConverter>();
    EngineServices::registerFactoryOnce<PropertyValueConverter<std::shared_ptr<RepeaterState>>>(
        [](const std::any& registry) {
            // The request must carry exactly an OvJsonWidgetRegistry*; another type, even a
            // pointer to const, makes any_cast throw std::bad_any_cast. The pointer must not be
            // null, and the registry must outlive the converter, which keeps only its address.
            return std::make_shared<RepeaterStateConverter>(
                *std::any_cast<OvJsonWidgetRegistry*>(registry));
        });
    registerConverter<StringSet, StringSetConverter>();
    registerConverter<EvaluationExceptionSet, EvaluationExceptionSetConverter>();
}

}  // namespace quillmere
