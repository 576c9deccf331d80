#pragma once

#include <QWidget>

#include "quillmere/src/global/svg_icon.h"

namespace quillmere {

// One of the engine's icons as a widget, with its contents margins as room around it.
class SvgIconView final : public QWidget {
    Q_OBJECT

public:
    explicit SvgIconView(SvgIcon icon, QWidget* parent = nullptr);

    void setIcon(const SvgIcon& icon);
    const SvgIcon& icon() const { return icon_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SvgIcon icon_;
};

}  // namespace quillmere
