#pragma once

#include <QPointer>
#include <memory>

#include "quillmere/src/api/i_form_state.h"

namespace quillmere {

class FormWidget;
class OvJsonWidgetRegistry;

// What the form element stores under "<id>~#formState" for the facade. It outlives the form's
// view in the store: completion then writes the flag directly, validation needs the view.
class FormWidgetState final : public IFormState {
public:
    FormWidgetState(FormWidget* view, std::weak_ptr<OvJsonWidgetRegistry> registry);

    // Stores true under "Form~!Completed", or removes it, and gives that key; every question
    // hears it. Throws std::logic_error when the form's store has gone.
    QString completeForm(bool completed) override;
    // Throws std::logic_error when the form's view has gone.
    ValidData validateForm() override;

    FormWidget* view() const { return view_; }

private:
    QPointer<FormWidget> view_;
    std::weak_ptr<OvJsonWidgetRegistry> registry_;
};

}  // namespace quillmere
