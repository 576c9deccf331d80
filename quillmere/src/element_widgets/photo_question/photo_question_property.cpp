/*
 * Holds the photo question's typed settings on top of the input question's: the constructor reads
 * onChanged from the processed map, and toJson writes it back under the same key.
 */
#include "quillmere/src/element_widgets/photo_question/photo_question_property.h"

#include "quillmere/src/element_widgets/photo_question/photo_question_property_factory.h"

namespace quillmere {

PhotoQuestionProperty::PhotoQuestionProperty(const PropertyMap& map, ValueMap args)
    : InputQuestionProperty(map, std::move(args)),
      onChanged_(PropertyMapReader::optional<ValueCallback>(map, QStringLiteral("onChanged"))) {
}

std::shared_ptr<const PhotoQuestionProperty> PhotoQuestionProperty::fromMap(
    const ValueMap& arguments) {
    // The cast has no runtime check; it holds because this factory's produceModel makes a
    // PhotoQuestionProperty and nothing else.
    return std::static_pointer_cast<const PhotoQuestionProperty>(
        PhotoQuestionPropertyFactory().produceModel(arguments));
}

QString PhotoQuestionProperty::typeName() const {
    return QStringLiteral("photo_question");
}

ValueMap PhotoQuestionProperty::toJson() const {
    ValueMap json = InputQuestionProperty::toJson();
    if (onChanged_) {
        json.insert(QStringLiteral("onChanged"), onChanged_->text());
    }
    return json;
}

}  // namespace quillmere
