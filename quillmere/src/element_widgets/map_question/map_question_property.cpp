/*
 * Reads the map question's own settings out of the typed property map once, at construction, and
 * leaves the common ones to InputQuestionProperty, whose JSON it extends.
 */
#include "quillmere/src/element_widgets/map_question/map_question_property.h"

namespace quillmere {

namespace {

// An option missing from the map reads as notAvailable, so the plot getters have a value in any
// case.
PlotterOption plotterOptionOf(const PropertyMap& map, const QString& key) {
    return PropertyMapReader::optional<PlotterOption>(map, key).value_or(
        PlotterOption::notAvailable);
}

}  // namespace

MapQuestionProperty::MapQuestionProperty(const PropertyMap& map, ValueMap args)
    : InputQuestionProperty(map, std::move(args)),
      onChanged_(PropertyMapReader::optional<ValueCallback>(map, QStringLiteral("onChanged"))),
      plotPoint_(plotterOptionOf(map, QStringLiteral("plotPoint"))),
      plotLine_(plotterOptionOf(map, QStringLiteral("plotLine"))),
      plotPolygon_(plotterOptionOf(map, QStringLiteral("plotPolygon"))) {
}

QString MapQuestionProperty::typeName() const {
    return QStringLiteral("map_question");
}

ValueMap MapQuestionProperty::toJson() const {
    ValueMap json = InputQuestionProperty::toJson();
    // The key is left out when there is no callback, instead of being written empty.
    if (onChanged_) {
        json.insert(QStringLiteral("onChanged"), onChanged_->text());
    }
    return json;
}

}  // namespace quillmere
