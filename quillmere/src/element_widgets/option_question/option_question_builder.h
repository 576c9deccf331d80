#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/option_question/multi_option_question_widget.h"
#include "quillmere/src/element_widgets/option_question/option_question_property.h"
#include "quillmere/src/element_widgets/option_question/option_question_property_factory.h"
#include "quillmere/src/element_widgets/option_question/option_question_widget.h"

namespace quillmere {

// "option_question": the display type picks the single or the multiple choice view.
class OptionQuestionBuilder final
    : public DynamicWidgetBuilderOf<OptionQuestionBuilder, OptionQuestionPropertyFactory,
                                    OptionQuestionWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;

protected:
    DynamicWidget* buildRepeatingCustom(std::shared_ptr<ElementData> data, QString key,
                                        RepeaterAncestry parents,
                                        const ElementContext& context) override {
        const auto& property = static_cast<const OptionQuestionProperty&>(*model());
        if (property.isMultipleChoice()) {
            return new MultiOptionQuestionWidget(self(), std::move(data), std::move(parents),
                                                 std::move(key), context);
        }
        return DynamicWidgetBuilderOf::buildRepeatingCustom(std::move(data), std::move(key),
                                                            std::move(parents), context);
    }
};

}  // namespace quillmere
