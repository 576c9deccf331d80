#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "quillmere/src/core/integer_set.h"
#include "quillmere/src/core/value.h"

namespace quillmere {

// Turns the server's nested form of a form's answers back into flat value-store keys: an array
// of objects is a repeater's instances (trees[1].species), and each repeater's indexes are kept
// under its key and "^!repeaterIndexes". An array of plain values is an answer of its own, and
// so are a media reference and an array of them (a file answer whose file is on the server).
class DataConverter {
public:
    // The server object must be a map; anything else throws TypeError, and so do lists and maps
    // nested deeper than NestingLimit::kMaxDepth (NestingTooDeep).
    static ValueMap flatten(const Value& serverObject);

private:
    void addMapToMap(const QString& prefix, const ValueMap& map);
    void addFieldToMap(const QString& key, const Value& value);
    // Adds the index to the set of the repeater at the key and gives its instance's key prefix.
    QString registerRepeaterIndex(const QString& key, qsizetype index);

    ValueMap result_;
    std::vector<std::pair<QString, IntegerSet>> indexSets_;
};

}  // namespace quillmere
