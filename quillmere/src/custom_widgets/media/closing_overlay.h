#pragma once

#include <QTimer>
#include <QWidget>

namespace quillmere {

// Covers a camera screen while it waits for its saves before closing: black at half strength
// and a turning ring in the middle.
class ClosingOverlay final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRingSide = 40;

    explicit ClosingOverlay(QColor ring, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QColor ring_;
    QTimer turn_;
    int angle_ = 0;
};

}  // namespace quillmere
