/*
 * Parses two answer texts, drops the engine's bookkeeping entries and compares what is left. The
 * text version only parses and hands over to the map version, so both follow one rule.
 */
#include "form_data_comparison.h"

#include "quillmere/src/registry/separators.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace tarnwell {

namespace {

// Stored {"a":1,"a~x":true} and current {"a":1} both reduce to {"a":1}, so they do not differ.
// Maps nested in a value are copied whole.
quillmere::ValueMap valueEntriesOf(const quillmere::ValueMap& answers) {
    quillmere::ValueMap entries;
    for (const auto& [key, value] : answers) {
        if (quillmere::Separators::isValueEntry(key)) {
            entries.insert(key, value);
        }
    }
    return entries;
}

}  // namespace

bool answersDiffer(const quillmere::ValueMap& current, const quillmere::ValueMap& stored) {
    // The value model's equality already keeps kinds apart, lists in order and maps unordered.
    return !(valueEntriesOf(current) == valueEntriesOf(stored));
}

bool formDataDiffers(const QString& current, const QString& stored) {
    return answersDiffer(quillmere::Serialiser::deSerializeData(current),
                         quillmere::Serialiser::deSerializeData(stored));
}

}  // namespace tarnwell
