/*
 * Copies the entries worth keeping into a new map and leaves the given one untouched. Engine
 * objects are dropped first, valid form or not; the visibility check matters just for a valid
 * form.
 */
#include "quillmere/src/serialisation/form_final_data.h"

#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/core/value.h"

namespace quillmere {
namespace {

const QString kFinalDataPropertyMarker = QStringLiteral("~!");

bool isShownAnswer(const ValueMap& values, const QString& key) {
    if (key.contains(kFinalDataPropertyMarker)) {
        return false;
    }
    // For "name" this looks up "name~!visible": absent or null means shown, false or a non-boolean
    // hides it.
    const Value* visible = values.find(key + kFinalDataPropertyMarker + QStringLiteral("visible"));
    if (!visible) {
        return true;
    }
    const bool* flag = visible->asBool();
    return flag ? *flag : visible->isNull();
}

}  // namespace

ValueMap FormFinalData::of(const ValueMap& values, bool valid) {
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
