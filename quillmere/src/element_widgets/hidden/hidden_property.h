#pragma once

#include "quillmere/src/element_widgets/question/question_property.h"

namespace quillmere {

// "hidden": an invisible question holding a default or calculated value of any type. Every
// other setting is fixed: no label, caption or checks, always visible, never required or
// read-only.
class HiddenProperty final : public QuestionProperty {
public:
    using QuestionProperty::QuestionProperty;

    QString typeName() const override { return QStringLiteral("hidden"); }
    // Only the type and the two values, as their text forms.
    ValueMap toJson() const override;
};

}  // namespace quillmere
