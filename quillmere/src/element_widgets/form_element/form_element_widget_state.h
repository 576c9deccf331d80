#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget.h"
#include "quillmere/src/element_widgets/form_element/form_element_property.h"
#include "quillmere/src/registry/registry_field.h"

namespace quillmere {

// Elements that take part in a form. The element mirrors its visibility under
// "<fullId>~!visible" (absent while shown, false while hidden). Hidden, its content widgets go,
// it takes no room and the errors it and its content hold leave the store (nothing shown could
// clear them); shown again, its content is built anew from the store. Visible content gets a gap
// below (16, or 20 on a tablet in portrait) and upperPadding above.
class FormElementWidgetState : public DynamicWidget {
    Q_OBJECT

public:
    using DynamicWidget::DynamicWidget;

    RegistryField registryField() const { return RegistryField(id(), registry(), parents()); }
    // The gap below visible content.
    int bottomSpacing() const;
    // The element stops being shown: questions remove their error key, containers pass it on to
    // their children. Not called when the form's view closes.
    virtual void withdrawErrors() {}

protected:
    void setUp() override;
    void buildDynamic() final;
    // The element's content: the widget passed in (the one shown now, possibly null) updated
    // in place when it is of the kind's type, else a new one.
    virtual QWidget* buildFormElement(QWidget* current) = 0;
    // The space above visible content: upperPadding unless the kind fixes its own.
    virtual int upperSpacing();
    // Writes every mirrored property the converter finds changed; questions add their value.
    virtual void checkForPropertyChanges();

    const FormElementProperty& formElementModel() { return model<FormElementProperty>(); }
};

}  // namespace quillmere
