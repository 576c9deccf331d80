#pragma once

#include <QAbstractButton>
#include <QColor>

namespace quillmere {

// An outlined warning sign (a triangle around an exclamation mark) as a round icon button.
class WarningIconButton final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kIconSize = 24;
    static constexpr int kButtonSize = 40;

    explicit WarningIconButton(QColor color, QWidget* parent = nullptr);

    void setColor(QColor color);
    QColor color() const { return color_; }
    QSize sizeHint() const override { return {kButtonSize, kButtonSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

}  // namespace quillmere
