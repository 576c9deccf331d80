#pragma once

#include <functional>

#include "quillmere/src/custom_widgets/text_input_formatter.h"
#include "quillmere/src/element_widgets/question/question_property_factory.h"

namespace quillmere {

// Adds showClearIcon (true), controller, inputFormatters and decoration (none). For a text
// field every model gets a controller: the one in the args, else a new one holding the text of
// the initial value (calculated, else default), else the empty text.
class InputQuestionPropertyFactory : public QuestionPropertyFactory {
public:
    using FormatterMakers =
        std::function<std::vector<std::function<TextInputFormatter()>>(const PropertyMap&)>;

    explicit InputQuestionPropertyFactory(bool isTextField = false);

    bool isTextField() const { return isTextField_; }

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;

    static void processInputFormatters(PropertyMap& map, const FormatterMakers& makeList);
    // Appended to the list the map holds, else the map's new list.
    static void addInputFormatters(PropertyMap& map, const TextInputFormatters& formatters);

private:
    bool isTextField_;
};

}  // namespace quillmere
