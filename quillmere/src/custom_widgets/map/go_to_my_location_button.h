#pragma once

#include <QAbstractButton>
#include <QColor>

namespace quillmere {

// The capture screen's round location button: 64 × 64 on white, the my-location sign (a ring
// with a dot and four ticks) in the given colour.
class GoToMyLocationButton final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kSide = 64;

    explicit GoToMyLocationButton(QColor iconColor, QWidget* parent = nullptr);

    QColor iconColor() const { return iconColor_; }
    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor iconColor_;
};

}  // namespace quillmere
