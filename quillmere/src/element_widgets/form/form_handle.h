#pragma once

#include <QPointer>
#include <memory>

#include "quillmere/src/functions/i_function_host.h"

namespace quillmere {

class FormWidget;

// What the form element stores under "<id>~#key": the form's view context for the named
// functions, so validateForm and show_dialog given that key reach the form.
class FormHandle final : public IFunctionHost {
public:
    FormHandle(FormWidget* view, std::shared_ptr<IFormState> state);

    std::shared_ptr<IFormState> enclosingForm() const override;
    // Over the form's window; a warning on the engine console and nothing shown once the
    // form's view has gone.
    void showAlertDialog(const DialogData& dialog, OvJsonWidgetRegistry& registry) override;

private:
    QPointer<FormWidget> view_;
    std::shared_ptr<IFormState> state_;
};

}  // namespace quillmere
