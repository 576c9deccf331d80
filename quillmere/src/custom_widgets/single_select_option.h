#pragma once

#include "quillmere/src/custom_widgets/single_option_choice.h"

namespace quillmere {

// One choice as choice chips in a wrapping row. A tap on the chosen chip clears the choice.
class SingleSelectOption final : public SingleOptionChoice {
    Q_OBJECT

public:
    explicit SingleSelectOption(QWidget* parent = nullptr);

protected:
    void onOptionTapped(const OptionItem& option) override;
};

}  // namespace quillmere
