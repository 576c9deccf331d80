#pragma once

#include <memory>

#include "quillmere/src/element_widgets/display_element/display_element_property.h"
#include "quillmere/src/element_widgets/form_element/form_element_widget_state.h"
#include "quillmere/src/registry/value_register.h"

namespace quillmere {

// Elements that show a text the user does not answer. The text shown is the value stored under
// the element's own key when there is one, else the caption; it is read at every build (there
// is no listener), so a value written there shows at the next refresh.
class DisplayElementWidgetState : public FormElementWidgetState {
    Q_OBJECT

public:
    using FormElementWidgetState::FormElementWidgetState;

    QString actualCaption();

protected:
    void setUp() override;
    QWidget* buildFormElement(QWidget* current) final;
    virtual QWidget* buildDisplayElement(QWidget* current) = 0;

    const DisplayElementProperty& displayModel() { return model<DisplayElementProperty>(); }

private:
    std::unique_ptr<ValueRegister<QString>> captionRegister_;
};

}  // namespace quillmere
