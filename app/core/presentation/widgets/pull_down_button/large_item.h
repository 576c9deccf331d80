#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>

#include "menu_text_style.h"

namespace tarnwell {

// A list entry: its title at the start, at most two lines (three in accessibility mode) that only
// explicit line breaks fill, cut with an ellipsis. Hovered it takes the hover colour; pressed,
// the pressed style.
class LargeItem : public QWidget {
    Q_OBJECT
public:
    struct Look {
        MenuTextStyle textStyle;
        MenuTextStyle pressedTextStyle;
        QColor hoverTextColor;
        double minHeight = 44;
        int maxLines = 2;
        bool hasLeading = false;
        double textScaleFactor = 1;
    };

    LargeItem(QString title, Look look, QWidget* parent = nullptr);

    const QString& title() const { return title_; }
    // The lines drawn, after the line limit and the ellipsis.
    QStringList shownLines() const;
    // The style in force for the row's state.
    MenuTextStyle currentStyle() const;
    const Look& look() const { return look_; }

    // Start 9 with a leading column, else 16; 11 above and below; 16 at the end.
    static QMargins itemPadding(bool hasLeading);

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    double lineHeight(const MenuTextStyle& style) const;
    QRect textRect() const;

    QString title_;
    Look look_;
};

}  // namespace tarnwell
