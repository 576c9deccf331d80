#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

namespace tarnwell {

// An entry's icon in a box that grows with the text: medium 18 × 18 with the icon at 17, small
// 20 × 22 with the icon at 22, both times the text scale factor, in the given colour.
class IconBox : public QWidget {
    Q_OBJECT
public:
    enum class Form { medium, small };

    IconBox(QIcon icon, QColor color, Form form, double textScaleFactor, QWidget* parent = nullptr);
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon icon_;
    QColor color_;
    double iconSize_;
};

}  // namespace tarnwell
