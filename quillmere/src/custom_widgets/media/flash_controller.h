#pragma once

#include <QWidget>

namespace quillmere {

class BoolNotifier;
class RoundIconButton;
struct EngineTheme;

// The flash toggle of the photo screen. A press flips it, tells the screen through the notifier
// and keeps the choice for every later camera screen of the process.
class FlashController final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSide = 92;

    FlashController(BoolNotifier* flashOn, const EngineTheme& theme, QWidget* parent = nullptr);

    bool isOn() const { return on_; }
    void press();
    RoundIconButton* button() const { return button_; }

private:
    void showState();

    BoolNotifier* flashOn_;
    RoundIconButton* button_;
    bool on_;
};

}  // namespace quillmere
