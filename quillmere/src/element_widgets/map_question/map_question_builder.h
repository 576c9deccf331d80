/*
 * Ties the map question's property factory and widget together through the DynamicWidgetBuilderOf
 * template and lets callers read the shared map colours from the builder.
 */
#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/map_question/map_question_colors.h"
#include "quillmere/src/element_widgets/map_question/map_question_property_factory.h"
#include "quillmere/src/element_widgets/map_question/map_question_widget.h"

namespace quillmere {

// "map_question". Its process-wide colours are MapQuestionColors, set on every build.
class MapQuestionBuilder final
    : public DynamicWidgetBuilderOf<MapQuestionBuilder, MapQuestionPropertyFactory,
                                    MapQuestionWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;

    // These getters forward to MapQuestionColors at each call and keep no copy, so their results
    // change when a later build sets another theme's colours.
    static QColor borderColor() { return MapQuestionColors::borderColor(); }
    static QColor firstPointColor() { return MapQuestionColors::firstPointColor(); }
    static QColor pointColor() { return MapQuestionColors::pointColor(); }
};

}  // namespace quillmere
