#pragma once

#include <QString>

#include "quillmere/src/models/valid_data.h"

namespace quillmere {

// The view state of the form element, which it stores under "<formId>~#formState" when it
// starts; the facade completes and validates the form through it.
class IFormState {
public:
    virtual ~IFormState() = default;

    // Sets or removes the completion flag and gives its key.
    virtual QString completeForm(bool completed) = 0;
    // The final data and whether every field is valid.
    virtual ValidData validateForm() = 0;
};

}  // namespace quillmere
