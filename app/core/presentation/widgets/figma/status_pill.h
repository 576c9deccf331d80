#pragma once

#include <QColor>
#include <QWidget>

#include "core/presentation/theme/text_style.h"

namespace tarnwell {

// A small label in a colour of its own on a fill of its own, corners rounded 8, the text padded 8
// at the sides and 4 above and below; an empty text still shows the padded fill.
class StatusPill : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRadius = 8;
    static constexpr QMargins kPadding = QMargins(8, 4, 8, 4);

    StatusPill(QString text, QColor textColor, QColor fillColor, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    // The large semi-bold body at size 12, line height 16/12, in the text colour.
    TextStyle textStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor textColor_;
    QColor fillColor_;
};

}  // namespace tarnwell
