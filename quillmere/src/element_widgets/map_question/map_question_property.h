#pragma once

#include <optional>

#include "quillmere/src/element_widgets/input_question/input_question_property.h"
#include "quillmere/src/enums/plotter_option.h"
#include "quillmere/src/models/property_entries/value_callback.h"

namespace quillmere {

// "map_question": a drawn geometry, kept as the JSON text of a GeoJSON Feature; plotPoint,
// plotLine and plotPolygon say which kinds may be drawn, one shape or several. The plot options
// are not written by toJson.
class MapQuestionProperty final : public InputQuestionProperty {
public:
    MapQuestionProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    const std::optional<ValueCallback>& onChanged() const { return onChanged_; }
    PlotterOption plotPoint() const { return plotPoint_; }
    PlotterOption plotLine() const { return plotLine_; }
    PlotterOption plotPolygon() const { return plotPolygon_; }

private:
    std::optional<ValueCallback> onChanged_;
    PlotterOption plotPoint_;
    PlotterOption plotLine_;
    PlotterOption plotPolygon_;
};

}  // namespace quillmere
