#pragma once

#include <functional>

#include "i_section_box.h"

namespace tarnwell {

// The plain box with an icon laid over its rows in the top-right corner; the icon does nothing
// when pressed.
class SectionBoxWithAction : public ISectionBox {
public:
    using IconBuilder = std::function<QWidget*(const QWidget* context)>;

    SectionBoxWithAction(ElementContentList elementContentList, IconBuilder actionIcon)
        : ISectionBox(std::move(elementContentList)), actionIcon_(std::move(actionIcon)) {}

    QWidget* build(const QWidget* context) const override;

private:
    IconBuilder actionIcon_;
};

}  // namespace tarnwell
