#pragma once

#include <QAbstractButton>
#include <QColor>

namespace quillmere {

// A round button of the track recorder's panel: play or pause (a 40 circle with the icon) or
// stop (a 32 circle with a 12 square of corner radius 2), drawn in its two colours.
class TrackerRoundButton final : public QAbstractButton {
    Q_OBJECT

public:
    enum class Symbol { play, pause, stop };

    static constexpr int kPlayPauseDiameter = 40;
    static constexpr int kStopDiameter = 32;

    explicit TrackerRoundButton(Symbol symbol, QWidget* parent = nullptr);

    Symbol symbol() const { return symbol_; }
    void setSymbol(Symbol symbol);
    // The circle, and the symbol on it.
    void setColors(QColor circle, QColor symbol);
    QColor circleColor() const { return circle_; }
    QColor symbolColor() const { return symbolColor_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int diameter() const;

    Symbol symbol_;
    QColor circle_;
    QColor symbolColor_;
};

}  // namespace quillmere
