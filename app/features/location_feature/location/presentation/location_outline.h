#pragma once

#include "features/location_feature/location_external_renderer/domain/models/location_external_renderer_model.h"
#include "mapview/stroke_style.h"

namespace tarnwell::location_outline {

// The outline rules that the line and polygon layers share.

// The symbol's outline width, 1 when it gives none.
double widthOf(const LocationExternalRendererModel& renderer);
// Solid for the outline style "Solid" exactly; dotted for any other, and for none.
mapview::StrokePattern patternOf(const LocationExternalRendererModel& renderer);
// A highlight's border: 1.5 times the record's width, a width of 0 counting as 2.
double highlightWidthOf(double recordWidth);

}  // namespace tarnwell::location_outline
