#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tarnwell {

// One map layer as the current user sees it: the layer, its location type where it has one,
// and the user's choice of it. Immutable; two models are the same only when they are one object.
class LayerSelectionModel {
public:
    LayerSelectionModel(std::optional<std::int64_t> id, std::int64_t layerId, QString layerName,
                        std::optional<QString> geometryType,
                        std::optional<std::int64_t> locationTypeId, std::int64_t userId,
                        std::int64_t erpInstanceId, double visibleZoomLevel, bool isSelected,
                        bool isEditable);

    // The user's selection row; none for a choice not stored yet.
    const std::optional<std::int64_t>& id() const { return id_; }
    std::int64_t layerId() const { return layerId_; }
    const QString& layerName() const { return layerName_; }
    // The geometry type and id of the layer's location type; none for a layer without one.
    const std::optional<QString>& geometryType() const { return geometryType_; }
    const std::optional<std::int64_t>& locationTypeId() const { return locationTypeId_; }
    std::int64_t userId() const { return userId_; }
    std::int64_t erpInstanceId() const { return erpInstanceId_; }
    // The least map zoom at which the layer is drawn.
    double visibleZoomLevel() const { return visibleZoomLevel_; }
    bool isSelected() const { return isSelected_; }
    // A layer that is not editable cannot be switched.
    bool isEditable() const { return isEditable_; }

    // A new model with that choice and every other field of this one.
    std::shared_ptr<const LayerSelectionModel> copyWith(bool isSelected) const;

    bool operator==(const LayerSelectionModel&) const = delete;

private:
    std::optional<std::int64_t> id_;
    std::int64_t layerId_;
    QString layerName_;
    std::optional<QString> geometryType_;
    std::optional<std::int64_t> locationTypeId_;
    std::int64_t userId_;
    std::int64_t erpInstanceId_;
    double visibleZoomLevel_;
    bool isSelected_;
    bool isEditable_;
};

// A layer list, in the order read.
using LayerSelections = std::vector<std::shared_ptr<const LayerSelectionModel>>;

}  // namespace tarnwell
