#pragma once

#include <QLabel>

#include "quillmere/src/font/text_style.h"

namespace quillmere {

// The plain-text label that display elements and labels show their caption in.
class PlainCaptionLabel {
public:
    // The label passed in, else a new one, wrapping, showing the text as plain text.
    static QLabel* showing(QLabel* current, QWidget* parent, const QString& text);
    static void paint(QLabel& label, const TextStyle& style);
};

}  // namespace quillmere
