/*
 * Reads the input settings out of a property map and writes them back as JSON on top of what the
 * base question model gives. In the map showClearIcon is required, while the other three may be
 * absent and then stay out of the JSON too.
 */
#include "quillmere/src/element_widgets/input_question/input_question_property.h"

namespace quillmere {

// args is moved into the base here, so the member initializers read from map alone.
InputQuestionProperty::InputQuestionProperty(const PropertyMap& map, ValueMap args)
    : QuestionProperty(map, std::move(args)),
      showClearIcon_(PropertyMapReader::required<bool>(map, QStringLiteral("showClearIcon"))),
      controller_(PropertyMapReader::optional<std::shared_ptr<TextController>>(
                      map, QStringLiteral("controller"))
                      .value_or(nullptr)),
      inputFormatters_(
          PropertyMapReader::optional<TextInputFormatters>(map, QStringLiteral("inputFormatters"))),
      decoration_(PropertyMapReader::optional<ValueMap>(map, QStringLiteral("decoration"))) {
}

QString InputQuestionProperty::typeName() const {
    return QStringLiteral("input_question");
}

ValueMap InputQuestionProperty::toJson() const {
    ValueMap json = QuestionProperty::toJson();
    json.insert(QStringLiteral("showClearIcon"), showClearIcon_);
    // A summary, not the object: a controller holding "abc" is written as "TextController(abc)",
    // and a list of two formatters as "2 formatters".
    if (controller_) {
        json.insert(QStringLiteral("controller"),
                    QStringLiteral("TextController(%1)").arg(controller_->text()));
    }
    if (inputFormatters_) {
        json.insert(QStringLiteral("inputFormatters"),
                    QStringLiteral("%1 formatters").arg(inputFormatters_->size()));
    }
    if (decoration_) {
        json.insert(QStringLiteral("decoration"), *decoration_);
    }
    return json;
}

}  // namespace quillmere
