#pragma once

#include <QColor>
#include <functional>

#include "core/presentation/widgets/figma/i_list_item.h"

namespace tarnwell {

// One layer's row of the layer list: the check box, a gap of 8 and the name over the rest,
// top-aligned and padded 12 all round. An editable row has a grey rule at its bottom, one that
// is not editable a grey fill instead. A tap anywhere on the row calls the action.
class MapLayerSelectionListItem : public IListItem {
    Q_OBJECT
public:
    static inline const QColor kRowGrey = QColor(0xE6, 0xE6, 0xE6);
    static constexpr int kPadding = 12;
    static constexpr int kGap = 8;

    // Takes the check box and the title.
    MapLayerSelectionListItem(bool isEditable, QWidget* checkbox, QWidget* title,
                              std::function<void()> onTap, QWidget* parent = nullptr);

    bool isEditable() const { return isEditable_; }
    QWidget* checkbox() const { return checkbox_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isEditable_;
    QWidget* checkbox_;
};

}  // namespace tarnwell
