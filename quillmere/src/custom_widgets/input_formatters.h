#pragma once

#include <QRegularExpression>

#include "quillmere/src/custom_widgets/text_input_formatter.h"

namespace quillmere {

// The formatters that the engine's own fields add to a definition's.
class InputFormatters {
public:
    // Keeps only the characters that the one-character pattern (a class such as "[-.,0-9]")
    // matches; typed and pasted text alike.
    static TextInputFormatter allowing(const QString& characterClass);
    // Cuts an edit at this many characters. A text already longer (given by the store, not
    // typed) is kept until the user edits it.
    static TextInputFormatter lengthLimiting(int maxLength);
};

}  // namespace quillmere
