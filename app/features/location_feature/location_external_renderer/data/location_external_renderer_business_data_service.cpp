/*
 * Offers the stored renderer symbols as models and prepares downloaded models for the staging
 * table. Each read awaits the access, then passes the rows through their JSON form to the model's
 * reader, so the keys written by the row and those expected by the model have to agree. An absent
 * row stays an empty optional and is not an error.
 */
#include "location_external_renderer_business_data_service.h"

namespace tarnwell {

namespace {

// Shared by the two single-row lookups. The row is checked before it is converted, so no match
// gives no model, while a row that the reader rejects throws.
std::optional<LocationExternalRendererModel> rendererOf(
    const std::optional<DB_LocationExternalRenderer>& row) {
    if (!row) {
        return std::nullopt;
    }
    return LocationExternalRendererModel::fromJson(row->toJson());
}

}  // namespace

QCoro::Task<std::vector<LocationExternalRendererModel>>
LocationExternalRendererBusinessDataService::getAllExternalRenderer(
    std::int64_t erpInstanceId) const {
    const std::vector<DB_LocationExternalRenderer> rows =
        co_await renderers_->getAllExternalRenderers(erpInstanceId);
    std::vector<LocationExternalRendererModel> renderers;
    renderers.reserve(rows.size());
    for (const DB_LocationExternalRenderer& row : rows) {
        // Conversion is all or nothing: one row that cannot be read fails the whole list.
        renderers.push_back(LocationExternalRendererModel::fromJson(row.toJson()));
    }
    co_return renderers;
}

QCoro::Task<std::optional<LocationExternalRendererModel>>
LocationExternalRendererBusinessDataService::getExternalRendererById(
    std::int64_t erpInstanceId, std::int64_t externalRendererId) const {
    // The access takes the renderer first and the ERP instance second, the reverse of this method.
    // Both are plain 64-bit integers, so the compiler would not notice them swapped.
    const std::optional<DB_LocationExternalRenderer> row =
        co_await renderers_->getExternalRendererById(externalRendererId, erpInstanceId);
    co_return rendererOf(row);
}

QCoro::Task<std::optional<LocationExternalRendererModel>>
LocationExternalRendererBusinessDataService::getExternalRendererByExternalRendererSymbolId(
    std::int64_t erpInstanceId, std::int64_t externalRendererId,
    std::int64_t externalRendererSymbolId) const {
    // Here the access takes its ids in the same order as this method, unlike the lookup by
    // renderer alone.
    const std::optional<DB_LocationExternalRenderer> row =
        co_await renderers_->getExternalRendererByExternalRendererSymbolId(
            erpInstanceId, externalRendererId, externalRendererSymbolId);
    co_return rendererOf(row);
}

// Copies the model field by field, so a field added to the model reaches the staging table only
// when it is also added here. Optional fields are handed over as they are, with no default put in
// for an empty one.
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
    // Taken from the stored registration because the server's record has no such field. It is also
    // what the reads above filter by.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
