#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace quillmere {

// A turning arc that says the screen waits for something, 40 logical pixels across.
class ProgressRing final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSide = 40;

    explicit ProgressRing(QColor color, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QColor color_;
    QTimer timer_;
    int angle_ = 0;
};

}  // namespace quillmere
