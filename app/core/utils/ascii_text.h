#pragma once

#include <QStringView>
#include <algorithm>

namespace tarnwell {

// Whether every character is ASCII, for which case can be changed or ignored without Unicode's
// tables.
inline bool isAscii(QStringView text) {
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar character) { return character.unicode() < 0x80; });
}

}  // namespace tarnwell
