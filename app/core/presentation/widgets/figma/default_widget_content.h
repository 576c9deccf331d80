#pragma once

#include <Qt>

#include "i_element_content.h"

namespace tarnwell {

// A row of a name view and any value view, side by side: the name, a gap of 8 and the value,
// which takes the rest of the width. Without a name the value fills the row.
class DefaultWidgetContent : public IElementContent {
public:
    DefaultWidgetContent(std::shared_ptr<INameWidget> nameWidget,
                         std::shared_ptr<IValueWidget> valueWidget,
                         Qt::Alignment crossAxisAlignment = Qt::AlignVCenter)
        : IElementContent(std::move(nameWidget), std::move(valueWidget)),
          crossAxisAlignment_(crossAxisAlignment) {}

    // How the two views line up across the row: centred for most rows, top for lists.
    Qt::Alignment crossAxisAlignment() const { return crossAxisAlignment_; }

    QWidget* build(const QWidget* context) const override;

private:
    Qt::Alignment crossAxisAlignment_;
};

}  // namespace tarnwell
