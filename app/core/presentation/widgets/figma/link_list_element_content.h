#pragma once

#include "i_element_content.h"
#include "link_list_value_widget.h"

namespace tarnwell {

// A name followed, after a gap of 8, by the links of its list in one start-aligned text; an
// empty list shows the name alone.
class LinkListElementContent : public IElementContent {
public:
    QWidget* build(const QWidget* context) const override;

protected:
    LinkListElementContent(std::shared_ptr<INameWidget> nameWidget,
                           std::shared_ptr<LinkListValueWidget> valueWidget)
        : IElementContent(std::move(nameWidget), valueWidget), list_(std::move(valueWidget)) {}

private:
    std::shared_ptr<LinkListValueWidget> list_;
};

}  // namespace tarnwell
