#pragma once

class QLabel;

namespace quillmere {

class TypeAheadField;
class ViewContext;

// The look the search fields of the choice and lookup questions share: a frameless,
// transparent input (the box around it draws the fill) with the search icon at its end, the
// input text style, and the icon at the form-field icon size, purple or grey while read-only.
class SearchFieldLook {
public:
    // Once, when the field is made; the field takes the icon.
    static void prepare(TypeAheadField& field, QLabel* icon);
    // At every build.
    static void apply(TypeAheadField& field, QLabel& icon, const ViewContext& context,
                      bool readOnly);
};

}  // namespace quillmere
