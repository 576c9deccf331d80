#pragma once

#include <QString>

#include "features/layer_selection/data/models/layer_selection_model.h"

namespace tarnwell {

// The layer panel's state: a text and the layers. States compare by kind, text and list; the
// list's models compare as objects, so a list read again is a new list.
class LayerSelectionState {
public:
    enum class Kind { init, gettingData, dataReady, selected };

    Kind kind() const { return kind_; }
    const QString& message() const { return message_; }
    const LayerSelections& layers() const { return layers_; }

    bool operator==(const LayerSelectionState&) const = default;

protected:
    LayerSelectionState(Kind kind, QString message, LayerSelections layers)
        : kind_(kind), message_(std::move(message)), layers_(std::move(layers)) {}

private:
    Kind kind_;
    QString message_;
    LayerSelections layers_;
};

// "Init", no layers: before anything was read.
class LayerSelectionInitState : public LayerSelectionState {
public:
    LayerSelectionInitState() : LayerSelectionState(Kind::init, QStringLiteral("Init"), {}) {}
};

// "Get Data": no layers while reading, the reloaded ones after a switch.
class LayerSelectionGettingDataState : public LayerSelectionState {
public:
    explicit LayerSelectionGettingDataState(LayerSelections layers = {})
        : LayerSelectionState(Kind::gettingData, QStringLiteral("Get Data"), std::move(layers)) {}
};

// "Data Ready": the layers read; the panel opens or closes on it.
class LayerSelectionDataReadyState : public LayerSelectionState {
public:
    explicit LayerSelectionDataReadyState(LayerSelections layers)
        : LayerSelectionState(Kind::dataReady, QStringLiteral("Data Ready"), std::move(layers)) {}
};

// "layerSelected": the layers reloaded after a switch.
class LayerSelectionSelectedState : public LayerSelectionState {
public:
    explicit LayerSelectionSelectedState(LayerSelections layers)
        : LayerSelectionState(Kind::selected, QStringLiteral("layerSelected"), std::move(layers)) {}
};

}  // namespace tarnwell
