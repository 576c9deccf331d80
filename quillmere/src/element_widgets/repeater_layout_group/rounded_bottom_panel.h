#pragma once

#include <QColor>
#include <QWidget>

namespace quillmere {

// A box filled in one colour whose two bottom corners are rounded (radius 8): the tile area of
// a repeater instance, under its strip.
class RoundedBottomPanel final : public QWidget {
    Q_OBJECT

public:
    static constexpr double kRadius = 8.0;

    explicit RoundedBottomPanel(QWidget* parent = nullptr);

    void setFill(const QColor& color);
    const QColor& fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_ = Qt::white;
};

}  // namespace quillmere
