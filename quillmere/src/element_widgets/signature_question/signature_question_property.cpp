/*
 * Holds the typed settings of a signature question, adding an optional onChanged callback to the
 * input question's settings and writing it back out as JSON.
 */
#include "quillmere/src/element_widgets/signature_question/signature_question_property.h"

#include "quillmere/src/element_widgets/signature_question/signature_question_property_factory.h"

namespace quillmere {

SignatureQuestionProperty::SignatureQuestionProperty(const PropertyMap& map, ValueMap args)
    : InputQuestionProperty(map, std::move(args)),
      onChanged_(PropertyMapReader::optional<ValueCallback>(map, QStringLiteral("onChanged"))) {
}

std::shared_ptr<const SignatureQuestionProperty> SignatureQuestionProperty::fromMap(
    const ValueMap& arguments) {
    // The static cast holds because produceModel of this factory makes exactly a
    // SignatureQuestionProperty; if it ever returned another type, the cast would not notice.
    return std::static_pointer_cast<const SignatureQuestionProperty>(
        SignatureQuestionPropertyFactory().produceModel(arguments));
}

QString SignatureQuestionProperty::typeName() const {
    return QStringLiteral("signature_question");
}

ValueMap SignatureQuestionProperty::toJson() const {
    ValueMap json = InputQuestionProperty::toJson();
    // Without a callback the key is left out instead of being written as null.
    if (onChanged_) {
        json.insert(QStringLiteral("onChanged"), onChanged_->text());
    }
    return json;
}

}  // namespace quillmere
