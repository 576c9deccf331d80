#pragma once

#include <QAbstractButton>
#include <QColor>

#include "quillmere/src/enums/geometry_type.h"
#include "quillmere/src/global/svg_icon.h"

namespace quillmere {

// One kind's button in the capture screen's shape selector: the kind's plain icon on the pill's
// colour, or its selected icon on the selection colour.
class GeometrySelectionButton final : public QAbstractButton {
    Q_OBJECT

public:
    // The kind's single type: point, linestring or polygon.
    GeometrySelectionButton(GeometryType kind, SvgIcon icon, SvgIcon selectedIcon,
                            QWidget* parent = nullptr);

    GeometryType kind() const { return kind_; }
    // Whether the editor's mode is this kind, single or multi.
    static bool isSelected(GeometryType kind, GeometryType mode);
    void setLook(bool selected, QColor selectedBackground, QColor background);
    bool selected() const { return selected_; }
    const SvgIcon& shownIcon() const { return selected_ ? selectedIcon_ : icon_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GeometryType kind_;
    SvgIcon icon_;
    SvgIcon selectedIcon_;
    bool selected_ = false;
    QColor selectedBackground_;
    QColor background_;
};

}  // namespace quillmere
