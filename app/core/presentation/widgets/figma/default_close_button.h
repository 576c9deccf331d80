#pragma once

#include "i_close_button.h"

namespace tarnwell {

class FigmaIconButton;

// The accent "close" glyph, 24 (28 on a tablet in portrait); a press runs the callback.
class DefaultCloseButton : public ICloseButton {
    Q_OBJECT
public:
    explicit DefaultCloseButton(OnPressed onPressed, QWidget* parent = nullptr);

    ICloseButton* clone() const override;
    FigmaIconButton* icon() const { return icon_; }

private:
    FigmaIconButton* icon_;
};

}  // namespace tarnwell
