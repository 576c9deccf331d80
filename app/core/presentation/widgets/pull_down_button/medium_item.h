#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

#include "menu_text_style.h"

class QLabel;

namespace tarnwell {

class IconBox;

// An entry in a row of actions: its icon over a one-line title, both in the hover colour while
// the row is hovered and not pressed.
class MediumItem : public QWidget {
    Q_OBJECT
public:
    MediumItem(QIcon icon, QString title, MenuTextStyle style, QColor hoverColor,
               double textScaleFactor, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor currentColor() const;

    IconBox* icon_;
    QLabel* title_;
    MenuTextStyle style_;
    QColor hoverColor_;
};

}  // namespace tarnwell
