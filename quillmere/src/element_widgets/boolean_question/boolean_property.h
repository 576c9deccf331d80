#pragma once

#include <optional>

#include "quillmere/src/element_widgets/input_question/input_question_property.h"
#include "quillmere/src/enums/boolean_display_type.h"
#include "quillmere/src/models/property_entries/value_callback.h"

namespace quillmere {

// "boolean": a yes-or-no answer shown as one of six displays; triState lets the user choose
// no answer as a third state where the display allows it. onChanged hears every change the
// user makes, none passed as false.
class BooleanProperty final : public InputQuestionProperty {
public:
    BooleanProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    const QString& falseText() const { return falseText_; }
    const QString& trueText() const { return trueText_; }
    BooleanDisplayType displayType() const { return displayType_; }
    bool triState() const { return triState_; }
    const QString& unselectedText() const { return unselectedText_; }
    const std::optional<ValueCallback>& onChanged() const { return onChanged_; }

private:
    QString falseText_;
    QString trueText_;
    BooleanDisplayType displayType_;
    bool triState_;
    QString unselectedText_;
    std::optional<ValueCallback> onChanged_;
};

}  // namespace quillmere
