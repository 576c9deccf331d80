#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace quillmere {

// A spinning arc in the given colour, shown while something is read.
class BusyIndicator final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSide = 36;

    explicit BusyIndicator(QColor color, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QColor color_;
    QTimer ticks_;
    int angle_ = 0;
};

}  // namespace quillmere
