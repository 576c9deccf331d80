#pragma once

#include "i_close_button.h"

namespace tarnwell {

class FigmaIconButton;

// The close button of a form beside its job: the accent "close" glyph at the platform's icon
// size, 24, on every layout. After the callback the job's panel may act again.
class JobFormCloseButton : public ICloseButton {
    Q_OBJECT
public:
    explicit JobFormCloseButton(OnPressed onPressed, QWidget* parent = nullptr);

    ICloseButton* clone() const override;
    FigmaIconButton* icon() const { return icon_; }

private:
    void pressAndFreeJobPanel();

    FigmaIconButton* icon_;
};

}  // namespace tarnwell
