#include "register_value_converters.h"

#include "bool_value_converter.h"
#include "dynamic_value_converter.h"
#include "repeater_state_converter.h"
#include "src/global/engine_services.h"
#include "src/registry/ov_json_widget_registry.h"
#include "string_value_converter.h"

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
    registerConverter<bool, BoolValueConverter>();
    registerConverter<Value, DynamicValueConverter>();
    EngineServices::registerFactoryOnce<PropertyValueConverter<std::shared_ptr<RepeaterState>>>(
        [](const std::any& registry) {
            return std::make_shared<RepeaterStateConverter>(
                *std::any_cast<OvJsonWidgetRegistry*>(registry));
        });
}

}  // namespace quillmere
