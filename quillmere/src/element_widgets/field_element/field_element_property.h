/*
 * Holds the texts and the label switch of a field element, read once in the constructor and
 * offered through getters only.
 */
#pragma once

#include <optional>

#include "quillmere/src/element_widgets/form_element/form_element_property.h"

namespace quillmere {

// Elements with a label and a help line.
class FieldElementProperty : public FormElementProperty {
public:
    FieldElementProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    // No caption and an empty one differ: FieldElementWidgetState shows "" as an empty label, but
    // none as the full id.
    const std::optional<QString>& caption() const { return caption_; }
    const std::optional<QString>& placeholder() const { return placeholder_; }
    const std::optional<QString>& helpText() const { return helpText_; }
    bool addLabel() const { return addLabel_; }

private:
    std::optional<QString> caption_;
    std::optional<QString> placeholder_;
    std::optional<QString> helpText_;
    bool addLabel_;
};

}  // namespace quillmere
