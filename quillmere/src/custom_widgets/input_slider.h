#pragma once

#include <QColor>
#include <QLineEdit>
#include <QSlider>
#include <QWidget>
#include <functional>
#include <optional>

#include "quillmere/src/font/text_style.h"

namespace quillmere {

// A decimal number between two bounds, set with a slider or typed into a small box at its
// left. The box is sized once, for the maximum's text; a click selects its text; a submitted
// text is parsed and clamped, and one that does not parse brings back the value's text. The
// slider runs over whole steps: the divisions when given, else a fine continuous scale. Every
// change is clamped, written into the box with the decimal places and reported. The value
// is taken from the settings only when the control is made.
class InputSlider final : public QWidget {
    Q_OBJECT

public:
    struct Settings {
        std::function<void(double)> onChanged;
        std::function<void(bool)> onFocusChanged;
        double min = 0;
        double max = 1;
        double initialValue = 0;
        // None, or 0 and below: continuous.
        std::optional<qint64> divisions;
        int decimalPlaces = 0;
        TextStyle textStyle;
        QColor focusColor;
        QColor outlineColor;
    };

    // Steps of a continuous slider.
    static constexpr int kContinuousSteps = 10000;

    explicit InputSlider(Settings settings, QWidget* parent = nullptr);
    ~InputSlider() override;

    // New bounds, divisions, callbacks and look; the value stays.
    void reconfigure(Settings settings);

    double value() const { return value_; }
    QLineEdit* numberBox() const { return box_; }
    QSlider* slider() const { return slider_; }
    // The whole-number steps the slider runs over.
    int sliderSteps() const;

    // The text of a value with exactly the decimal places.
    static QString formatValue(double value, int decimalPlaces);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onSliderMoved(int position);
    void onSubmitted();
    void setControllerValue(double value);
    void calculateTextFieldSize();
    void handleInnerFocusChange();
    void applyRange();
    double clampToRange(double value) const;
    double valueAt(int position) const;
    int positionOf(double value) const;
    void styleBox();

    Settings settings_;
    double value_;
    QLineEdit* box_;
    QSlider* slider_;
    bool focused_ = false;
};

}  // namespace quillmere
