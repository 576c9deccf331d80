/*
 * Walks a nested map depth first and writes its leaves into one flat map. The functions
 * addMapToMap and addFieldToMap call each other: the first builds a member's key, the second
 * decides whether the value is a repeater, a map to descend into or a leaf to store. Repeater
 * indexes gather in a separate list during the walk, and flatten moves them into the result once
 * it is over.
 */
#include "quillmere/src/serialisation/data_converter.h"

#include <algorithm>

#include "quillmere/src/core/member_reader.h"
#include "quillmere/src/core/nesting_limit.h"
#include "quillmere/src/models/media_reference_item.h"

namespace quillmere {

namespace {

const QString kRepeaterIndexes = QStringLiteral("^!repeaterIndexes");

bool isMediaReference(const Value& value) {
    const ValueMap* map = value.asMap();
    return map && MediaReferenceItem::looksLikeOne(*map);
}

// A media question's list of media references is its answer, not a repeater's instances.
bool holdsRepeaterInstances(const ValueList& list) {
    // An empty list passes as a repeater without instances, so it leaves neither a leaf nor an
    // index set in the result.
    return std::ranges::all_of(list, [](const Value& element) { return element.asMap(); })
           && (list.empty() || !std::ranges::all_of(list, isMediaReference));
}

}  // namespace

ValueMap DataConverter::flatten(const Value& serverObject) {
    // Before the walk, which recurses per level and copies what it keeps.
    NestingLimit::check(serverObject);
    DataConverter converter;
    converter.addMapToMap(QString(), MemberReader::map(serverObject));
    for (auto& [key, indexes] : converter.indexSets_) {
        converter.result_.insert(key, Value::of(std::move(indexes)));
    }
    return std::move(converter.result_);
}

void DataConverter::addMapToMap(const QString& prefix, const ValueMap& map) {
    for (const auto& [memberKey, member] : map) {
        QString key = memberKey;
        // An instance prefix already ends in a point: "trees[1]." and "species" give
        // "trees[1].species", while "address" and "city" need one added.
        if (prefix.endsWith(QLatin1Char('.'))) {
            key = prefix + memberKey;
        } else if (!prefix.isEmpty()) {
            key = prefix + QLatin1Char('.') + memberKey;
        }
        addFieldToMap(key, member);
    }
}

void DataConverter::addFieldToMap(const QString& key, const Value& value) {
    if (const ValueList* list = value.asList(); list && holdsRepeaterInstances(*list)) {
        for (qsizetype index = 0; index < std::ssize(*list); ++index) {
            // The index is registered before the instance is walked, so an instance with no
            // members still counts.
            addMapToMap(registerRepeaterIndex(key, index), *(*list)[index].asMap());
        }
    } else if (const ValueMap* map = value.asMap(); map && !isMediaReference(value)) {
        addMapToMap(key, *map);
    } else {
        result_.insert(key, value);
    }
}

QString DataConverter::registerRepeaterIndex(const QString& key, qsizetype index) {
    const QString setKey = key + kRepeaterIndexes;
    auto set = std::ranges::find(indexSets_, setKey, &std::pair<QString, IntegerSet>::first);
    if (set == indexSets_.end()) {
        indexSets_.emplace_back(setKey, IntegerSet());
        set = std::prev(indexSets_.end());
    }
    set->second.insert(index);
    return key + QLatin1Char('[') + QString::number(index) + QStringLiteral("].");
}

}  // namespace quillmere
