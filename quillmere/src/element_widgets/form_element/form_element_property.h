#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_property.h"

namespace quillmere {

// Elements that take part in a form: shown while visibleIf holds, with space asked for above.
class FormElementProperty : public DynamicProperty {
public:
    FormElementProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    bool visibleIf() const { return visibleIf_; }
    double upperPadding() const { return upperPadding_; }

private:
    bool visibleIf_;
    double upperPadding_;
};

}  // namespace quillmere
