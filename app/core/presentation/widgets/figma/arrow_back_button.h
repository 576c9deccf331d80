#pragma once

#include <QWidget>
#include <functional>

namespace tarnwell {

class FigmaIconButton;

// The accent "arrow_back_ios" glyph, 24 (28 on a tablet in portrait); a press runs the callback.
class ArrowBackButton : public QWidget {
    Q_OBJECT
public:
    explicit ArrowBackButton(std::function<void()> onPressed, QWidget* parent = nullptr);

    FigmaIconButton* icon() const { return icon_; }

private:
    FigmaIconButton* icon_;
};

}  // namespace tarnwell
