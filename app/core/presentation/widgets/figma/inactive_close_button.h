#pragma once

#include "i_close_button.h"

namespace tarnwell {

class FigmaIconButton;

// The "close" glyph in grey at the default close button's size; it takes no press.
class InactiveCloseButton : public ICloseButton {
    Q_OBJECT
public:
    explicit InactiveCloseButton(OnPressed onPressed = {}, QWidget* parent = nullptr);

    ICloseButton* clone() const override;
    FigmaIconButton* icon() const { return icon_; }

private:
    FigmaIconButton* icon_;
};

}  // namespace tarnwell
