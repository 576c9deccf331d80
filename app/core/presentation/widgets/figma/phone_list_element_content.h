#pragma once

#include "link_list_element_content.h"
#include "phone_list_value_widget.h"

namespace tarnwell {

// A name and its phone numbers as links.
class PhoneListElementContent : public LinkListElementContent {
public:
    PhoneListElementContent(std::shared_ptr<INameWidget> nameWidget,
                            std::shared_ptr<PhoneListValueWidget> valueWidget)
        : LinkListElementContent(std::move(nameWidget), std::move(valueWidget)) {}
};

}  // namespace tarnwell
