#pragma once

#include "core/presentation/widgets/figma/placeholder_action_button.h"

namespace tarnwell {

// The disabled stand-ins for the forms page actions that no feature has registered a button for.
class FormPagePlaceholderButton {
public:
    // The stand-ins of "Save" and of "Complete" (or "Edit" for a completed form).
    static PlaceholderActionButton* save();
    static PlaceholderActionButton* completeOrEdit(bool isCompleted);
};

}  // namespace tarnwell
