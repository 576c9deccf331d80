#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/models/final_data.h"

namespace quillmere {

// Turns the stored flat form of a form's answers into the server's nested form: repeater keys
// such as trees[1].species become arrays of objects, answers become their compact forms, and the
// media files met on the way are listed for the upload.
class Compactor {
public:
    // With a guard, a media path outside the job's media folder stops the conversion with
    // UnsafeMediaPathException, so nothing outside it is ever uploaded.
    explicit Compactor(std::optional<MediaPathGuard> guard = std::nullopt);

    // No real form comes near this many repeater instances in all its answers. A key whose index
    // would take the arrays past it (rep[1000000000].a) is refused rather than padded out to it.
    static constexpr qsizetype kMaxRepeaterInstances = 100'000;

    // Only final values take part (keys without "~" and "^!"), in code-unit order of their keys;
    // null answers are left out. A key whose name already holds something other than an array
    // of objects throws TypeError, as does one beyond kMaxRepeaterInstances; repeaters nested
    // in keys and answers nested in lists and maps deeper than NestingLimit::kMaxDepth throw
    // NestingTooDeep.
    FinalData compact(const ValueMap& values);

private:
    static constexpr int kNoRepeater = -1;

    // depth: the levels of the result's maps and arrays down to the map that takes the field.
    void setField(const QString& key, const Value& value, ValueMap& result, int repIndex,
                  int depth);
    void setList(const QString& name, int index, const QString& rest, const Value& value,
                 ValueMap& result, int depth);
    // Selections become their value, lookup entries their id, file items media references;
    // other maps and lists are compacted member by member; plain values stay.
    Value compactValue(const QString& key, const Value& value, int repIndex);
    Value compactMap(const QString& key, const ValueMap& map, int repIndex);

    std::optional<MediaPathGuard> guard_;
    std::vector<MediaFile> mediaFiles_;
    qsizetype instancesMade_ = 0;
};

}  // namespace quillmere
