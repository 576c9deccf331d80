#pragma once

#include <cstdint>

#include "i_element_content.h"

namespace tarnwell {

// An invisible row that carries a contact box's request-for-change form: its id here and the
// shared definition key as its value's description.
class RequestForChangeElementContent : public IElementContent {
public:
    RequestForChangeElementContent(std::int64_t formId, std::shared_ptr<IValueWidget> valueWidget)
        : IElementContent(nullptr, std::move(valueWidget)), formId_(formId) {}

    std::int64_t formId() const { return formId_; }

    // An empty view of no size.
    QWidget* build(const QWidget* context) const override;

private:
    std::int64_t formId_;
};

}  // namespace tarnwell
