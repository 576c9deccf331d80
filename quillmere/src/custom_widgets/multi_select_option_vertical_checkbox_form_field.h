#pragma once

#include "quillmere/src/custom_widgets/multi_option_choice.h"

namespace quillmere {

// Several choices as a column of check-box rows.
class MultiSelectOptionVerticalCheckboxFormField final : public MultiOptionChoice {
    Q_OBJECT

public:
    explicit MultiSelectOptionVerticalCheckboxFormField(QWidget* parent = nullptr);
};

}  // namespace quillmere
