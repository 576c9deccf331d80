#include "quillmere/src/element_widgets/form/dynamic_form_builder.h"

#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/core/value.h"
#include "quillmere/src/element_widgets/form/form_widget_builder.h"

namespace quillmere {
namespace {

const QString kFormPropertyMarker = QStringLiteral("~!");

bool isShownAnswer(const ValueMap& values, const QString& key) {
    if (key.contains(kFormPropertyMarker)) {
        return false;
    }
    const Value* visible = values.find(key + kFormPropertyMarker + QStringLiteral("visible"));
    if (!visible) {
        return true;
    }
    const bool* flag = visible->asBool();
    return flag ? *flag : visible->isNull();
}

}  // namespace

std::shared_ptr<ElementBuilder> DynamicFormBuilder::dynamicForm(const ValueMap& args,
                                                                OvJsonWidgetRegistry& registry) {
    return FormWidgetBuilder::dynamicForm(args, registry);
}

ValueMap DynamicFormBuilder::finalData(const ValueMap& values, bool valid) {
    ValueMap kept;
    for (const auto& [key, value] : values) {
        if (key.contains(EngineKeys::engineObjectMarker)) {
            continue;
        }
        if (!valid || isShownAnswer(values, key)) {
            kept.insert(key, value);
        }
    }
    return kept;
}

}  // namespace quillmere
