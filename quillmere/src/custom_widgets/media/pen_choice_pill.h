#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;

namespace quillmere {

// A rounded light-grey pill of pen choices spread evenly; the selected one sits on a white
// circle. A tap on a choice signals chosen with its index.
class PenChoicePill : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 56;
    static constexpr int kCircle = 40;
    static constexpr int kMark = 24;
    static inline const QColor kPillColor = QColor(0xEE, 0xEE, 0xEE);

    // Draws one choice's mark into the 24-pixel square.
    using PaintChoice = std::function<void(QPainter&, const QRectF&)>;

    PenChoicePill(std::vector<PaintChoice> choices, QWidget* parent = nullptr);

    int choiceCount() const { return static_cast<int>(choices_.size()); }
    // -1 when no choice is the pen's.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    // The circle of the choice in the pill's coordinates.
    QRectF choiceCircle(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<PaintChoice> choices_;
    int selected_ = -1;
};

}  // namespace quillmere
