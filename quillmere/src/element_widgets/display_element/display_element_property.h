#pragma once

#include "quillmere/src/element_widgets/form_element/form_element_property.h"

namespace quillmere {

// "display_element": a line of plain text. Its caption is required; labels and reference texts
// default it to the empty text.
class DisplayElementProperty : public FormElementProperty {
public:
    DisplayElementProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    const QString& caption() const { return caption_; }

private:
    QString caption_;
};

}  // namespace quillmere
