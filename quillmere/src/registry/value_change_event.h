#pragma once

#include <QString>
#include <optional>

#include "quillmere/src/core/value.h"

namespace quillmere {

// One write to the value store: the key, who wrote it, and the new value (null on removal).
struct ValueChangeEvent {
    QString key;
    std::optional<QString> originator;
    Value value;
};

}  // namespace quillmere
