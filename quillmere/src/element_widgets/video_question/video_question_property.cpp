/*
 * Adds an optional onChanged callback to the input question's settings. fromMap goes from raw
 * arguments to a finished property by way of the factory, and toJson writes the callback back as
 * text.
 */
#include "quillmere/src/element_widgets/video_question/video_question_property.h"

#include "quillmere/src/element_widgets/video_question/video_question_property_factory.h"

namespace quillmere {

VideoQuestionProperty::VideoQuestionProperty(const PropertyMap& map, ValueMap args)
    : InputQuestionProperty(map, std::move(args)),
      onChanged_(PropertyMapReader::optional<ValueCallback>(map, QStringLiteral("onChanged"))) {
}

std::shared_ptr<const VideoQuestionProperty> VideoQuestionProperty::fromMap(
    const ValueMap& arguments) {
    // The cast is not checked at run time: it relies on this factory's produceModel making a
    // VideoQuestionProperty.
    return std::static_pointer_cast<const VideoQuestionProperty>(
        VideoQuestionPropertyFactory().produceModel(arguments));
}

QString VideoQuestionProperty::typeName() const {
    return QStringLiteral("video_question");
}

ValueMap VideoQuestionProperty::toJson() const {
    ValueMap json = InputQuestionProperty::toJson();
    // Without a callback the key is left out.
    if (onChanged_) {
        json.insert(QStringLiteral("onChanged"), onChanged_->text());
    }
    return json;
}

}  // namespace quillmere
