#pragma once

#include <QString>

namespace quillmere {

// One enabled option offered as a suggestion by the multi-select search field.
struct MultiSelectOptionLookUpEntry {
    QString value;
    QString text;

    bool operator==(const MultiSelectOptionLookUpEntry&) const = default;
};

}  // namespace quillmere
