/*
 * Reads a choice question's display type and options out of a property map and writes both back on
 * top of the base class's JSON. The display type is required, while a map without options gives an
 * empty list.
 */
#include "quillmere/src/element_widgets/option_question/option_question_property.h"

namespace quillmere {

OptionQuestionProperty::OptionQuestionProperty(const PropertyMap& map, ValueMap args)
    : InputQuestionProperty(map, std::move(args)),
      displayType_(
          PropertyMapReader::required<OptionDisplayType>(map, QStringLiteral("displayType"))),
      options_(PropertyMapReader::optional<OptionItems>(map, QStringLiteral("options"))
                   .value_or(OptionItems())) {
}

QString OptionQuestionProperty::typeName() const {
    return QStringLiteral("option_question");
}

ValueMap OptionQuestionProperty::toJson() const {
    ValueMap json = InputQuestionProperty::toJson();
    json.insert(QStringLiteral("displayType"), enumName(displayType_));
    ValueList options;
    for (const OptionItem& option : options_) {
        options.push_back(option.toMap());
    }
    json.insert(QStringLiteral("options"), std::move(options));
    return json;
}

// Display types outside these three count as single choice, so a new multiple-choice type has to
// be added here as well.
bool OptionQuestionProperty::isMultipleChoice(OptionDisplayType displayType) {
    return displayType == OptionDisplayType::horizontalcheckboxes
           || displayType == OptionDisplayType::verticalcheckboxes
           || displayType == OptionDisplayType::multiselectdropdownlist;
}

}  // namespace quillmere
