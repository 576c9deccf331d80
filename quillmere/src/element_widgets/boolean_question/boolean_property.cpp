/*
 * Reads a boolean question's settings from a property map and writes them back as JSON on top of
 * the base question's. Reading and writing name each key separately, so a renamed or added setting
 * has to be changed in both places.
 */
#include "quillmere/src/element_widgets/boolean_question/boolean_property.h"

namespace quillmere {

// args is moved into the base, so the members here must be read from map and not from args.
BooleanProperty::BooleanProperty(const PropertyMap& map, ValueMap args)
    : InputQuestionProperty(map, std::move(args)),
      falseText_(PropertyMapReader::required<QString>(map, QStringLiteral("falseText"))),
      trueText_(PropertyMapReader::required<QString>(map, QStringLiteral("trueText"))),
      displayType_(
          PropertyMapReader::required<BooleanDisplayType>(map, QStringLiteral("displayType"))),
      triState_(PropertyMapReader::required<bool>(map, QStringLiteral("triState"))),
      unselectedText_(PropertyMapReader::required<QString>(map, QStringLiteral("unselectedText"))),
      onChanged_(PropertyMapReader::optional<ValueCallback>(map, QStringLiteral("onChanged"))) {
}

QString BooleanProperty::typeName() const {
    return QStringLiteral("boolean");
}

ValueMap BooleanProperty::toJson() const {
    ValueMap json = InputQuestionProperty::toJson();
    json.insert(QStringLiteral("falseText"), falseText_);
    json.insert(QStringLiteral("trueText"), trueText_);
    // The map holds the enum value itself, while the JSON gets its name.
    json.insert(QStringLiteral("displayType"), enumName(displayType_));
    json.insert(QStringLiteral("triState"), triState_);
    json.insert(QStringLiteral("unselectedText"), unselectedText_);
    // The callback is the one setting here that may be absent; its key is then left out, and
    // otherwise its text is written.
    if (onChanged_) {
        json.insert(QStringLiteral("onChanged"), onChanged_->text());
    }
    return json;
}

}  // namespace quillmere
