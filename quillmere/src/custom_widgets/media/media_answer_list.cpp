#include "quillmere/src/custom_widgets/media/media_answer_list.h"

#include <stdexcept>

#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

void MediaAnswerList::append(OvJsonWidgetRegistry& registry, const QString& key, ValueMap item) {
    Value stored = registry.getValue(key);
    ValueList list;
    if (!stored.isNull()) {
        ValueList* held = stored.asList();
        if (!held) {
            throw std::runtime_error(
                "The question's stored answer is not a list of media items; it is kept as it is");
        }
        list = std::move(*held);
    }
    list.emplace_back(std::move(item));
    registry.setValue(key, Value(std::move(list)));
}

}  // namespace quillmere
