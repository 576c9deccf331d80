#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// One record of the location-external-renderers dataset as the server sends it.
struct LocationExternalRendererModel : BusinessDataModel {
    bool isActive = false;
    std::int64_t externalRendererId = 0;
    std::optional<std::int64_t> externalRendererSymbolId;
    std::optional<QString> type;
    std::optional<double> angle;
    std::optional<QString> colour;
    std::optional<QString> contentType;
    std::optional<std::int64_t> height;
    std::optional<QString> imageData;
    std::optional<QString> imageName;
    std::optional<double> opacity;
    std::optional<QString> outlineColour;
    std::optional<double> outlineOpacity;
    std::optional<QString> outlineStyle;
    std::optional<QString> outlineType;
    std::optional<std::int64_t> outlineWidth;
    std::optional<std::int64_t> width;
    std::optional<QString> size;
    std::optional<QString> style;
    std::optional<std::int64_t> xOffset;
    std::optional<std::int64_t> yOffset;
    std::optional<QString> label;

    // Required keys missing or null, or any value of another JSON kind, throw JsonTypeError
    // naming the key; keys it does not know are ignored.
    static LocationExternalRendererModel fromJson(const Json& json);
};

}  // namespace tarnwell
