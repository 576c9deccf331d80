/*
 * Fills the immutable layer model and derives a changed one from it by copying, so that those who
 * hold the earlier object see no change.
 */
#include "layer_selection_model.h"

namespace tarnwell {

LayerSelectionModel::LayerSelectionModel(std::optional<std::int64_t> id, std::int64_t layerId,
                                         QString layerName, std::optional<QString> geometryType,
                                         std::optional<std::int64_t> locationTypeId,
                                         std::int64_t userId, std::int64_t erpInstanceId,
                                         double visibleZoomLevel, bool isSelected, bool isEditable)
    : id_(id),
      layerId_(layerId),
      layerName_(std::move(layerName)),
      geometryType_(std::move(geometryType)),
      locationTypeId_(locationTypeId),
      userId_(userId),
      erpInstanceId_(erpInstanceId),
      visibleZoomLevel_(visibleZoomLevel),
      isSelected_(isSelected),
      isEditable_(isEditable) {
}

// The copy is writable only until it is returned as a pointer to const. It is a new object even
// when the flag stays the same, so lists compared by pointer differ.
std::shared_ptr<const LayerSelectionModel> LayerSelectionModel::copyWith(bool isSelected) const {
    auto copy = std::make_shared<LayerSelectionModel>(*this);
    copy->isSelected_ = isSelected;
    return copy;
}

}  // namespace tarnwell
