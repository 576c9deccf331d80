#pragma once

#include "quillmere/src/custom_widgets/multi_option_choice.h"

namespace quillmere {

// Several choices as filter chips in a wrapping row, without a check mark.
class MultiSelectOption final : public MultiOptionChoice {
    Q_OBJECT

public:
    explicit MultiSelectOption(QWidget* parent = nullptr);
};

}  // namespace quillmere
