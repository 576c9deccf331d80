/*
 * Sets up and updates a caller's label as an error line; prepare() is meant to run once before
 * show(), which sets neither the text format nor the wrapping.
 */
#include "quillmere/src/custom_widgets/field_error_line.h"

#include <QLabel>

#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/text_style_manager.h"

namespace quillmere {

namespace {

const QColor kErrorText(0xE6, 0x00, 0x60);

}  // namespace

void FieldErrorLine::prepare(QLabel& line) {
    line.setTextFormat(Qt::PlainText);
    line.setWordWrap(true);
    line.hide();
}

void FieldErrorLine::show(QLabel& line, const std::optional<QString>& text,
                          const ViewContext& context) {
    line.setVisible(text.has_value());
    // The old text and font stay in the hidden label until the next error replaces them.
    if (!text) {
        return;
    }
    const TextStyle style =
        TextStyleManager::getTextStyle(context, FormEngineTextTheme::BodyRegularS(),
                                       FormEngineTextTheme::BodyRegularL(), kErrorText);
    line.setFont(style.toFont(line.font()));
    QPalette palette = line.palette();
    // QLabel draws plain text in the WindowText role.
    palette.setColor(QPalette::WindowText, kErrorText);
    line.setPalette(palette);
    line.setText(*text);
}

}  // namespace quillmere
