#pragma once

#include <QAbstractButton>
#include <QColor>

namespace tarnwell {

// A square button that is only a cross drawn in its colour.
class AlertCloseCross final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSize = 48;
    static constexpr int kCrossSize = 14;

    explicit AlertCloseCross(QColor color, QWidget* parent = nullptr);

    const QColor& color() const { return color_; }
    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

}  // namespace tarnwell
