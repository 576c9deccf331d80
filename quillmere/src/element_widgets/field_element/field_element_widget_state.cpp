/*
 * Builds a field element and updates it in place. buildFormElement keeps the present frame if
 * there is one, gets the field from the concrete kind through buildFieldElement, then fills the
 * label and the help line from the model. Rebuilds take the same path, so visibility is set both
 * ways each time.
 */
#include "quillmere/src/element_widgets/field_element/field_element_widget_state.h"

#include <QLabel>

#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/text_style_manager.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

namespace {

const QColor kCaptionColor(0x3B, 0x46, 0x60);

void paintLabel(QLabel& label, const TextStyle& style) {
    label.setFont(style.toFont(label.font()));
    // A style without a colour leaves the label's present colour as it is.
    if (style.color) {
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, *style.color);
        label.setPalette(palette);
    }
}

void setTextIfChanged(QLabel& label, const QString& text) {
    if (label.text() != text) {
        label.setText(text);
    }
}

}  // namespace

// With no caption and the placeholder "Name" this gives "Name", whereas the label drawn by
// buildLabel skips the placeholder and shows the full id.
QString FieldElementWidgetState::labelText() {
    const FieldElementProperty& model = fieldElementModel();
    return model.caption().value_or(model.placeholder().value_or(fullId()));
}

TextStyle FieldElementWidgetState::captionStyle() const {
    return TextStyleManager::getTextStyle(
        context(), FormEngineTextTheme::BodySemiBoldL().copyWith(14, 1.4285714285714286),
        FormEngineTextTheme::BodySemiBoldXL(), kCaptionColor);
}

QWidget* FieldElementWidgetState::buildFormElement(QWidget* current) {
    // Null or a widget of another type gives null here, and a new frame is made.
    auto* shown = qobject_cast<FieldElementFrame*>(current);
    if (!shown) {
        shown = new FieldElementFrame(this);
    }
    // setField destroys the old field unless it gets the same widget back, so a kind that updates
    // and returns its argument keeps that widget's state.
    shown->setField(buildFieldElement(shown->field()));
    buildLabel(*shown);
    buildHelpLine(*shown);
    return shown;
}

void FieldElementWidgetState::buildLabel(FieldElementFrame& shown) {
    const FieldElementProperty& model = fieldElementModel();
    // A caption wins over the switch: addLabel false with the caption "Age" still shows the row.
    const bool labelled = model.addLabel() || model.caption().has_value();
    shown.labelRow()->setVisible(labelled);
    // The caption and the mark are children of the hidden row, so their old content can stay.
    if (!labelled) {
        return;
    }
    const TextStyle style = captionStyle();
    setTextIfChanged(*shown.caption(), model.caption().value_or(fullId()));
    paintLabel(*shown.caption(), style);
    const bool required = showsRequiredMark();
    shown.requiredMark()->setVisible(required);
    if (required) {
        paintLabel(*shown.requiredMark(), context().theme().textTheme.headlineSmall.withColor(
                                              context().theme().colorScheme.onError));
    }
}

void FieldElementWidgetState::buildHelpLine(FieldElementFrame& shown) {
    const std::optional<QString>& help = fieldElementModel().helpText();
    // A help text that is present but empty still shows the line, with its gap.
    shown.helpLine()->setVisible(help.has_value());
    if (help) {
        setTextIfChanged(*shown.helpLine(), *help);
        paintLabel(*shown.helpLine(), context().theme().helperStyle);
    }
}

}  // namespace quillmere
