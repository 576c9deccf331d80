/*
 * Reads one external renderer record from JSON. The id, the active flag and the renderer id must
 * be present, while the symbol id and the styling values may be missing and then stay empty, so
 * code that uses them has to handle the gap.
 */
#include "location_external_renderer_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

LocationExternalRendererModel LocationExternalRendererModel::fromJson(const Json& json) {
    LocationExternalRendererModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    model.externalRendererId = json::requireInteger(json, "externalRendererId");
    // From here on the keys are optional, but a value of the wrong JSON kind still throws.
    model.externalRendererSymbolId = json::integerOrNull(json, "externalRendererSymbolId");
    model.type = json::stringOrNull(json, "type");
    // The angle and both opacities are read as doubles, whereas widths, height and offsets are
    // integers and the size is text.
    model.angle = json::numberOrNull(json, "angle");
    model.colour = json::stringOrNull(json, "colour");
    model.contentType = json::stringOrNull(json, "contentType");
    model.height = json::integerOrNull(json, "height");
    model.imageData = json::stringOrNull(json, "imageData");
    model.imageName = json::stringOrNull(json, "imageName");
    model.opacity = json::numberOrNull(json, "opacity");
    model.outlineColour = json::stringOrNull(json, "outlineColour");
    model.outlineOpacity = json::numberOrNull(json, "outlineOpacity");
    model.outlineStyle = json::stringOrNull(json, "outlineStyle");
    model.outlineType = json::stringOrNull(json, "outlineType");
    model.outlineWidth = json::integerOrNull(json, "outlineWidth");
    model.width = json::integerOrNull(json, "width");
    model.size = json::stringOrNull(json, "size");
    model.style = json::stringOrNull(json, "style");
    model.xOffset = json::integerOrNull(json, "xOffset");
    model.yOffset = json::integerOrNull(json, "yOffset");
    model.label = json::stringOrNull(json, "label");
    return model;
}

}  // namespace tarnwell
