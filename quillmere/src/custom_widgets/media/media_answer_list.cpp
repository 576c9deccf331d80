#include "quillmere/src/custom_widgets/media/media_answer_list.h"

#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

void MediaAnswerList::append(OvJsonWidgetRegistry& registry, const QString& key, ValueMap item) {
    Value stored = registry.getValue(key);
    ValueList list;
    if (ValueList* held = stored.asList()) {
        list = std::move(*held);
    }
    list.emplace_back(std::move(item));
    registry.setValue(key, Value(std::move(list)));
}

}  // namespace quillmere
