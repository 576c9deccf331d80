#pragma once

#include <QColor>
#include <QWidget>

namespace quillmere {

// The expand-more chevron, turned by a share of a full turn (a half turn points it up).
class ExpandIcon final : public QWidget {
    Q_OBJECT

public:
    explicit ExpandIcon(int side = 24, QWidget* parent = nullptr);

    void setTurns(double turns);
    double turns() const { return turns_; }
    void setColor(const QColor& color);
    const QColor& color() const { return color_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int side_;
    double turns_ = 0.0;
    QColor color_ = QColor(0, 0, 0, 0x8A);
};

}  // namespace quillmere
