/*
 * Completes or validates a form on behalf of holders that may outlive it. It owns neither the view
 * nor the registry, so each call first checks that what it needs is still there.
 */
#include "quillmere/src/element_widgets/form/form_widget_state.h"

#include <stdexcept>

#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/element_widgets/form/form_widget.h"
#include "quillmere/src/registry/form_completed_register.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

FormWidgetState::FormWidgetState(FormWidget* view, std::weak_ptr<OvJsonWidgetRegistry> registry)
    : view_(view), registry_(std::move(registry)) {
}

QString FormWidgetState::completeForm(bool completed) {
    const std::shared_ptr<OvJsonWidgetRegistry> registry = registry_.lock();
    if (!registry) {
        throw std::logic_error("The form's store has gone");
    }
    FormCompletedRegister(*registry).setValue(completed);
    // The flag is already written, so the refreshed build sees the new value; without a view the
    // write alone is enough.
    if (view_) {
        view_->requestRefresh();
    }
    return EngineKeys::formCompleted;
}

ValidData FormWidgetState::validateForm() {
    if (!view_) {
        throw std::logic_error("The form's view has gone: there is nothing to validate");
    }
    return view_->validateForm();
}

}  // namespace quillmere
