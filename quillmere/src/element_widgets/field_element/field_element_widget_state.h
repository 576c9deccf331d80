#pragma once

#include "quillmere/src/element_widgets/field_element/field_element_frame.h"
#include "quillmere/src/element_widgets/field_element/field_element_property.h"
#include "quillmere/src/element_widgets/form_element/form_element_widget_state.h"
#include "quillmere/src/font/text_style.h"

namespace quillmere {

// Elements with a label and a help line around their field. The label shows the caption, or
// the full id without one; it is left out when addLabel is false and there is no caption.
class FieldElementWidgetState : public FormElementWidgetState {
    Q_OBJECT

public:
    using FormElementWidgetState::FormElementWidgetState;

    // The caption, else the placeholder, else the full id.
    QString labelText();
    // Semi-bold 14 (line height 10/7) on phones and landscape tablets, semi-bold 18 on a
    // tablet in portrait; #3B4660, scaled by the system's text scale.
    TextStyle captionStyle() const;
    FieldElementFrame* frame() const { return contentAs<FieldElementFrame>(); }

protected:
    QWidget* buildFormElement(QWidget* current) final;
    // The field: the widget passed in updated in place when it is of the kind's type, else a
    // new one.
    virtual QWidget* buildFieldElement(QWidget* current) = 0;
    virtual void buildLabel(FieldElementFrame& frame);
    // Questions mark required ones.
    virtual bool showsRequiredMark() { return false; }

    const FieldElementProperty& fieldElementModel() { return model<FieldElementProperty>(); }

private:
    void buildHelpLine(FieldElementFrame& frame);
};

}  // namespace quillmere
