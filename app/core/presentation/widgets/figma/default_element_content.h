#pragma once

#include "i_element_content.h"

namespace tarnwell {

// One wrapping paragraph: the name in its view's style, a gap of 8, the value in its view's.
class DefaultElementContent : public IElementContent {
public:
    using IElementContent::IElementContent;

    QWidget* build(const QWidget* context) const override;
};

}  // namespace tarnwell
