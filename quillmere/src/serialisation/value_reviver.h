#pragma once

#include <QString>

#include "quillmere/src/core/value.h"

namespace quillmere {

// Turns the texts of decoded answers back into the date-times and times of day they were
// written from. A revived value keeps its text, because the reviver cannot know whether the
// answer was a date or a text that merely reads like one.
class ValueReviver {
public:
    // Every text at any depth, list elements and map members alike; keys stay as they are.
    static Value reviveAll(Value value);
    // A date-time when the text reads as one and is not a whole number; else a time of day when
    // it begins with one or two digits, a colon and one or two digits and the hour and minute
    // read as whole numbers; else the text.
    static Value revive(const QString& text);

    // An optional sign and decimal digits, blanks around them allowed.
    static bool isWholeNumber(const QString& text);

private:
    static std::optional<int> readWholeNumber(const QString& text);
};

}  // namespace quillmere
