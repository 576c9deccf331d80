/*
 * Holds a group's title and its open and collapse settings, set at construction and then only
 * read. The title is optional because the collapsible view shows a missing title differently from
 * an empty one.
 */
#pragma once

#include <optional>

#include "quillmere/src/element_widgets/container_element/container_element_property.h"

namespace quillmere {

// A titled group of elements that opens and closes.
class LayoutGroupProperty : public ContainerElementProperty {
public:
    LayoutGroupProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    const std::optional<QString>& title() const { return title_; }
    bool isCollapsible() const { return isCollapsible_; }
    bool startExpanded() const { return startExpanded_; }

private:
    std::optional<QString> title_;
    bool isCollapsible_;
    bool startExpanded_;
};

}  // namespace quillmere
