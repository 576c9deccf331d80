#pragma once

#include <QAbstractButton>
#include <QColor>

#include "quillmere/src/global/svg_icon.h"

namespace quillmere {

// A round button of the camera screens: a disc in a translucent colour with an icon in another,
// inside a margin.
class RoundIconButton final : public QAbstractButton {
    Q_OBJECT

public:
    struct Look {
        QColor disc;
        QColor icon;
        int discSide = 44;
        int iconSide = 24;
        int margin = 0;
    };

    RoundIconButton(SvgIcon icon, Look look, QWidget* parent = nullptr);

    void setIcon(SvgIcon icon);
    const SvgIcon& svgIcon() const { return icon_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SvgIcon icon_;
    Look look_;
};

}  // namespace quillmere
