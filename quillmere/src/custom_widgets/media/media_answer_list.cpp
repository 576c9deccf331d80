/*
 * Edits a question's stored list by reading the value, changing the list locally and writing the
 * whole list back with setValue.
 */
#include "quillmere/src/custom_widgets/media/media_answer_list.h"

#include <algorithm>

#include <stdexcept>

#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

void MediaAnswerList::append(OvJsonWidgetRegistry& registry, const QString& key, ValueMap item) {
    Value stored = registry.getValue(key);
    ValueList list;
    if (!stored.isNull()) {
        ValueList* held = stored.asList();
        // The throw comes before setValue, so the stored answer is not overwritten and the new
        // item is not recorded.
        if (!held) {
            throw std::runtime_error(
                "The question's stored answer is not a list of media items; it is kept as it is");
        }
        list = std::move(*held);
    }
    list.emplace_back(std::move(item));
    registry.setValue(key, Value(std::move(list)));
}

bool MediaAnswerList::removePath(OvJsonWidgetRegistry& registry, const QString& key,
                                 const QString& path) {
    Value stored = registry.getValue(key);
    ValueList* list = stored.asList();
    if (!list) {
        return false;
    }
    // Entries that are not maps, or whose path is missing or not text, are passed over. Only the
    // first match goes; a duplicate path stays.
    const auto match = std::find_if(list->begin(), list->end(), [&path](const Value& entry) {
        const ValueMap* map = entry.asMap();
        const Value* entryPath = map ? map->find(QStringLiteral("path")) : nullptr;
        return entryPath && entryPath->asText() && *entryPath->asText() == path;
    });
    if (match == list->end()) {
        return false;
    }
    list->erase(match);
    // An emptied list is stored as a null value, which append treats as no list yet.
    registry.setValue(key, list->empty() ? Value() : Value(std::move(*list)));
    return true;
}

}  // namespace quillmere
