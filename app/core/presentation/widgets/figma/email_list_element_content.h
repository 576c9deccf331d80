#pragma once

#include "email_list_value_widget.h"
#include "link_list_element_content.h"

namespace tarnwell {

// A name and its e-mail addresses as links.
class EmailListElementContent : public LinkListElementContent {
public:
    EmailListElementContent(std::shared_ptr<INameWidget> nameWidget,
                            std::shared_ptr<EmailListValueWidget> valueWidget)
        : LinkListElementContent(std::move(nameWidget), std::move(valueWidget)) {}
};

}  // namespace tarnwell
