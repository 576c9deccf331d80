/*
 * Reads, seeds and switches the current user's layer choices through the data access. A small
 * built-in catalogue, kept as JSON and parsed on demand, supplies both the layers to seed and the
 * names treated as built-in. A switch writes one row, reloads the list through getLayers and hands
 * it to the layersToggled_ callback. User and ERP instance are read from RegistrationLocalStorage
 * when needed, not kept in fields.
 */
#include "layer_selection_service.h"

#include <QSet>
#include <stdexcept>

#include "features/authentication/data/registration_local_storage.h"
#include "features/layer_selection/data/models/map_layer_model.h"

namespace tarnwell {

namespace {

// Returns a fresh vector each time, so syncLayerSelection can erase from its own without affecting
// other callers.
std::vector<MapLayerModel> builtInLayers() {
    return LayersApiResponse::fromJson(LayerSelectionService::layerCatalogue()).data;
}

// Compares exactly, unlike syncLayerSelection, which ignores case: "Job" is a built-in name here
// and "job" is not.
bool isBuiltInName(const QString& name) {
    for (const MapLayerModel& layer : builtInLayers()) {
        if (layer.layerName == name) {
            return true;
        }
    }
    return false;
}

// A first choice of a catalogue layer: selected, of the current user and ERP instance.
std::shared_ptr<const LayerSelectionModel> selectedChoiceOf(const MapLayerModel& layer) {
    // The row id is empty because the choice is not stored yet; toggleLayerSelection would refuse
    // such a model.
    return std::make_shared<LayerSelectionModel>(
        std::nullopt, layer.id, layer.layerName, std::nullopt, std::nullopt,
        RegistrationLocalStorage::userId(), RegistrationLocalStorage::erpInstanceId(),
        layer.visibleZoomLevel, true, layer.isEditable);
}

}  // namespace

LayerSelectionService::LayerSelectionService(std::shared_ptr<ILayerSelectionDataAccess> dataAccess,
                                             LayersToggled layersToggled)
    : dataAccess_(std::move(dataAccess)), layersToggled_(std::move(layersToggled)) {
}

// The names work as keys: syncLayerSelection compares them with the stored ones, so a renamed
// entry would count as a new layer. isEditable decides whether the list section builds an editable
// or a fixed row.
Json LayerSelectionService::layerCatalogue() {
    return Json{
        {"version", "2023.1.23214.1"},
        {"statusCode", 200},
        {"message", "Your request was successful."},
        {"data",
         Json::array({
             {{"id", 1},
              {"layerName", "Health And Safety"},
              {"visibleZoomLevel", 1},
              {"isEditable", false}},
             {{"id", 2},
              {"layerName", "Property"},
              {"visibleZoomLevel", 14.5},
              {"isEditable", true}},
             {{"id", 3}, {"layerName", "Job"}, {"visibleZoomLevel", 1}, {"isEditable", true}},
         })}};
}

QCoro::Task<LayerSelections> LayerSelectionService::getLayers() {
    LayerSelections layers = co_await dataAccess_->getLayers(dataAccess_->database());
    // Read again: the context may have changed while the query ran.
    const std::int64_t userId = RegistrationLocalStorage::userId();
    const std::int64_t erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    // If the user changes from 5 to 6 during the query, the rows of user 5 are dropped here, so
    // the result may be empty but holds no other user's choices.
    std::erase_if(layers, [userId, erpInstanceId](const auto& layer) {
        return layer->userId() != userId || layer->erpInstanceId() != erpInstanceId;
    });
    co_return layers;
}

QCoro::Task<void> LayerSelectionService::syncLayerSelection() {
    std::vector<MapLayerModel> layers = builtInLayers();
    const LayerSelections stored = co_await dataAccess_->getLayers(dataAccess_->database());
    QSet<QString> storedNames;
    for (const std::shared_ptr<const LayerSelectionModel>& layer : stored) {
        storedNames.insert(layer->layerName().toLower());
    }
    // What remains is only what the user lacks: a stored "job" removes "Job" and leaves "Health
    // And Safety" and "Property".
    std::erase_if(layers, [&storedNames](const MapLayerModel& layer) {
        return storedNames.contains(layer.layerName.toLower());
    });
    // The layers go in before the choices that refer to them by layer id. When nothing is missing,
    // both calls still run, with empty lists.
    co_await dataAccess_->addNewLayers(dataAccess_->database(), layers);
    LayerSelections choices;
    for (const MapLayerModel& layer : layers) {
        choices.push_back(selectedChoiceOf(layer));
    }
    co_await dataAccess_->syncUserLayerSelection(dataAccess_->database(), std::move(choices));
}

QCoro::Task<void> LayerSelectionService::toggleLayerSelection(
    std::shared_ptr<const LayerSelectionModel> model) {
    if (!model->id()) {
        throw std::logic_error("The layer selection has no stored row to switch");
    }
    // Writes the model's isSelected as given; nothing is inverted here, so the caller must pass
    // the state it wants stored.
    co_await dataAccess_->toggleLayerSelection(dataAccess_->database(), *model->id(),
                                               model->isSelected());
    // Reloaded after the write so that the callback receives the new choice. A failure here fails
    // the task although the switch is already stored.
    LayerSelections layers = co_await getLayers();
    if (layersToggled_) {
        layersToggled_(std::move(layers));
    }
}

QCoro::Task<std::shared_ptr<const LayerSelectionModel>>
LayerSelectionService::getOptionalLayerSelectionByLayerName(QString name) {
    // For a name outside the catalogue no row is skipped, and the first one is returned. For
    // "Job", a row whose layer has a locationTypeSourceId is passed over and the next is tried.
    const bool builtIn = isBuiltInName(name);
    const std::vector<UserLayerSelectionRow> rows =
        co_await dataAccess_->getUserLayerSelectionByLayerName(dataAccess_->database(), name);
    for (const UserLayerSelectionRow& row : rows) {
        // A location type may carry a built-in layer's name: its layer is not the built-in one.
        if (builtIn && row.layer.locationTypeSourceId) {
            continue;
        }
        std::shared_ptr<const LayerSelectionModel> found = std::make_shared<LayerSelectionModel>(
            row.selection.id, row.layer.id, row.layer.name, std::nullopt, std::nullopt,
            row.selection.userId, row.layer.erpInstanceId, row.layer.visibleZoomLevel,
            row.selection.isSelected, row.layer.isEditable);
        co_return found;
    }
    std::shared_ptr<const LayerSelectionModel> none;
    co_return none;
}

}  // namespace tarnwell
