#pragma once

#include "quillmere/src/custom_widgets/single_option_choice.h"

namespace quillmere {

// One choice as a column of radio rows. A tap on the chosen row keeps it chosen. While a
// disabled option is the choice, the whole list is locked.
class SingleSelectOptionVerticalRadioButtonFormField final : public SingleOptionChoice {
    Q_OBJECT

public:
    explicit SingleSelectOptionVerticalRadioButtonFormField(QWidget* parent = nullptr);

    // Whether a disabled option is the form field's value now.
    void setReadOnlyOptionSelected(bool selected) { readOnlyOptionSelected_ = selected; }

protected:
    bool isActiveOption(const OptionItem& option) const override;
    void onOptionTapped(const OptionItem& option) override;

private:
    bool readOnlyOptionSelected_ = false;
};

}  // namespace quillmere
