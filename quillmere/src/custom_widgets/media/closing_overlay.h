#pragma once

#include <QWidget>

namespace quillmere {

class ProgressRing;

// Covers a camera screen while it waits for its saves before closing: black at half strength
// and the turning ring in the middle.
class ClosingOverlay final : public QWidget {
    Q_OBJECT

public:
    explicit ClosingOverlay(QColor ring, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ProgressRing* ring_;
};

}  // namespace quillmere
