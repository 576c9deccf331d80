/*
 * Holds text, selection and composing range as one value and signals when setValue changes it.
 */
#include "quillmere/src/custom_widgets/text_controller.h"

namespace quillmere {

TextController::TextController(QString text, QObject* parent)
    : QObject(parent), text_(std::move(text)) {
    const int end = static_cast<int>(text_.size());
    selection_ = {end, end};
}

void TextController::setText(const QString& text) {
    const int end = static_cast<int>(text.size());
    setValue(text, {end, end}, {});
}

void TextController::setValue(const QString& text, Range selection, Range composing) {
    // Stops endless rounds when a listener writes the same value back. Setting "abc" again with
    // the cursor at 1 still signals, because setText moves it to 3.
    if (text == text_ && selection == selection_ && composing == composing_) {
        return;
    }
    text_ = text;
    selection_ = selection;
    composing_ = composing;
    emit changed();
}

void TextController::setSelection(Range selection) {
    selection_ = selection;
}

}  // namespace quillmere
