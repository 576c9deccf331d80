#pragma once

#include "i_element_content.h"

namespace tarnwell {

// A top-aligned row of the name view, a gap of 8 and the value's description as HTML taking the
// rest of the width; without a name view, the HTML alone.
class HtmlElementContent : public IElementContent {
public:
    using IElementContent::IElementContent;

    QWidget* build(const QWidget* context) const override;
};

}  // namespace tarnwell
