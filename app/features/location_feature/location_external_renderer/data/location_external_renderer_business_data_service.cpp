#include "location_external_renderer_business_data_service.h"

namespace tarnwell {

LocationExternalRendererBusinessDataService::StagingValues
LocationExternalRendererBusinessDataService::toStagingUpdateCompanion(
    const LocationExternalRendererModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.externalRendererId = model.externalRendererId;
    values.externalRendererSymbolId = model.externalRendererSymbolId;
    values.type = model.type;
    values.angle = model.angle;
    values.colour = model.colour;
    values.contentType = model.contentType;
    values.height = model.height;
    values.imageData = model.imageData;
    values.imageName = model.imageName;
    values.opacity = model.opacity;
    values.outlineColour = model.outlineColour;
    values.outlineOpacity = model.outlineOpacity;
    values.outlineStyle = model.outlineStyle;
    values.outlineType = model.outlineType;
    values.outlineWidth = model.outlineWidth;
    values.width = model.width;
    values.size = model.size;
    values.style = model.style;
    values.xOffset = model.xOffset;
    values.yOffset = model.yOffset;
    values.label = model.label;
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
