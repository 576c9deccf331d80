#pragma once

#include <memory>

#include "quillmere/src/functions/dialog_data.h"

namespace quillmere {

class IFormState;
class OvJsonWidgetRegistry;

// What the named functions need of a view context stored in the value store; the widget side's
// contexts implement it.
class IFunctionHost {
public:
    virtual ~IFunctionHost() = default;

    // The state of the form that encloses the context; null when there is none.
    virtual std::shared_ptr<IFormState> enclosingForm() const = 0;
    // An alert dialog over the context: title, content and one text button per action, built
    // from their definitions with the registry; a button runs its action, then closes it.
    virtual void showAlertDialog(const DialogData& dialog, OvJsonWidgetRegistry& registry) = 0;
};

}  // namespace quillmere
