#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

namespace tarnwell {

class IconBox;

// An entry in a row of actions shown by its icon alone, in the hover colour while the row is
// hovered and not pressed.
class SmallItem : public QWidget {
    Q_OBJECT
public:
    SmallItem(QIcon icon, QColor color, QColor hoverColor, double textScaleFactor,
              QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IconBox* icon_;
    QColor color_;
    QColor hoverColor_;
};

}  // namespace tarnwell
