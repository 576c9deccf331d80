#pragma once

#include <QString>

#include "quillmere/src/core/value.h"

namespace quillmere {

class OvJsonWidgetRegistry;

// A photo or video question's list of answer maps in the value store.
class MediaAnswerList {
public:
    // Appends the map to the list stored under the key (a new list when there is none) and
    // stores the list again. A stored value that is not a list is a corrupt answer: it is kept,
    // and std::runtime_error is thrown instead.
    static void append(OvJsonWidgetRegistry& registry, const QString& key, ValueMap item);
    // Takes the first map whose "path" is the path out of the list and stores the list again, or
    // no value when it is then empty. False, storing nothing, when no map has the path.
    static bool removePath(OvJsonWidgetRegistry& registry, const QString& key, const QString& path);
};

}  // namespace quillmere
