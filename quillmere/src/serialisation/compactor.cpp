/*
 * Rebuilds nested maps and arrays from flat keys. compact filters and sorts the keys, then
 * setField and setList call each other, peeling one repeater off the key per round until a plain
 * name is left. compactValue and compactMap then shrink the answer, collecting media files in
 * mediaFiles_, which compact resets at the start and moves out at the end.
 */
#include "quillmere/src/serialisation/compactor.h"

#include <QRegularExpression>
#include <algorithm>

#include "quillmere/src/core/member_reader.h"
#include "quillmere/src/core/nesting_limit.h"
#include "quillmere/src/core/type_error.h"
#include "quillmere/src/models/file_item.h"
#include "quillmere/src/models/lookup_entry.h"
#include "quillmere/src/models/option_selection.h"

namespace quillmere {

namespace {

// name[index].rest, the name as short as it can be.
const QRegularExpression& checkForRepeater() {
    // trees[1].species splits into trees, 1 and species. In a[0].b[2].c the shortest name is a, so
    // the outer repeater comes first and b[2].c is left for the next round. A key ending in ] does
    // not match and is stored as a plain field.
    static const QRegularExpression pattern(QStringLiteral(R"(^(.+?)\[(\d+)\]\.(.+)$)"));
    return pattern;
}

bool isFinalValueKey(const QString& key) {
    return !key.contains(QLatin1Char('~')) && !key.contains(QLatin1String("^!"));
}

}  // namespace

Compactor::Compactor(std::optional<MediaPathGuard> guard) : guard_(std::move(guard)) {
}

FinalData Compactor::compact(const ValueMap& values) {
    mediaFiles_.clear();
    // The instance limit counts per call, over all arrays together.
    instancesMade_ = 0;
    QStringList keys = values.keys();
    keys.removeIf([](const QString& key) { return !isFinalValueKey(key); });
    // In code-unit order trees[10].x comes before trees[2].x, so an array may already be longer
    // than a later key needs.
    std::ranges::sort(keys);
    ValueMap result;
    for (const QString& key : keys) {
        setField(key, *values.find(key), result, kNoRepeater, 1);
    }
    return {std::move(result), std::move(mediaFiles_)};
}

void Compactor::setField(const QString& key, const Value& value, ValueMap& result, int repIndex,
                         int depth) {
    // Tested before the key is split, so a null answer creates no repeater instances.
    if (value.isNull()) {
        return;
    }
    const QRegularExpressionMatch match = checkForRepeater().match(key);
    if (!match.hasMatch()) {
        // Compacting never nests deeper than the answer does.
        NestingLimit::check(value, depth);
        result.insert(key, compactValue(key, value, repIndex));
        return;
    }
    bool fits = false;
    // Fails for digits that do not fit an int, such as 99999999999.
    const int index = match.captured(2).toInt(&fits);
    if (!fits) {
        throw TypeError(QStringLiteral("Repeater index out of range in %1").arg(key));
    }
    setList(match.captured(1), index, match.captured(3), value, result, depth);
}

void Compactor::setList(const QString& name, int index, const QString& rest, const Value& value,
                        ValueMap& result, int depth) {
    // A repeater adds two levels, the array and the object in it: a field of rep[0] at depth 1
    // lands in a map at depth 3.
    NestingLimit::require(depth + 2);
    if (!result.contains(name)) {
        result.insert(name, ValueList());
    }
    ValueList* instances = result[name].asList();
    const auto isObject = [](const Value& element) {
        return element.asMap() != nullptr;
    };
    if (!instances || !std::ranges::all_of(*instances, isObject)) {
        throw TypeError(QStringLiteral("%1 holds a value, not repeater instances").arg(name));
    }
    const qsizetype missing = index + 1 - std::ssize(*instances);
    // Checked before padding, so a refused key adds no instances. The difference is zero or
    // negative when the instance already exists.
    if (missing > kMaxRepeaterInstances - instancesMade_) {
        throw TypeError(
            QStringLiteral("Repeater index %1 of %2 is beyond the %3 instances a "
                           "form's answers can hold")
                .arg(QString::number(index), name, QString::number(kMaxRepeaterInstances)));
    }
    while (std::ssize(*instances) < index + 1) {
        // Gaps become empty objects: if only trees[2].x has an answer, instances 0 and 1 stay
        // empty.
        instances->emplace_back(ValueMap());
        ++instancesMade_;
    }
    setField(rest, value, *(*instances)[index].asMap(), index, depth + 2);
}

Value Compactor::compactValue(const QString& key, const Value& value, int repIndex) {
    if (const ValueList* list = value.asList()) {
        ValueList compacted;
        compacted.reserve(list->size());
        for (const Value& element : *list) {
            // Elements keep the list's key, while members of a plain map go by their own.
            compacted.push_back(compactValue(key, element, repIndex));
        }
        return compacted;
    }
    if (const ValueMap* map = value.asMap()) {
        return compactMap(key, *map, repIndex);
    }
    return value;
}

Value Compactor::compactMap(const QString& key, const ValueMap& map, int repIndex) {
    if (OptionSelection::looksLikeOne(map)) {
        return OptionSelection::compactValue(map);
    }
    if (FileItem::looksLikeOne(map)) {
        if (guard_) {
            // Runs before the file is compacted, so a path the guard throws on never gets into
            // mediaFiles_.
            guard_->check(MemberReader::text(map, QStringLiteral("path")));
        }
        return FileItem::compact(key, map, repIndex, mediaFiles_);
    }
    if (LookupEntry::looksLikeOne(map)) {
        return LookupEntry::compact(map);
    }
    ValueMap compacted;
    for (const auto& [memberKey, member] : map) {
        compacted.insert(memberKey, compactValue(memberKey, member, repIndex));
    }
    return compacted;
}

}  // namespace quillmere
