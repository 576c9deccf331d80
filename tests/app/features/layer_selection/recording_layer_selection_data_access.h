#pragma once

#include <QCoroFuture>
#include <QPromise>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "features/layer_selection/data/i_layer_selection_data_access.h"

namespace tarnwell::testing {

// The real layer store behind a recorder: each of the three writes of the location types'
// layer step is written down as "name@transaction" or "name@database" (the executor it was
// given), handed to the hook before it runs, and, when asked, made to throw once it has run.
// A switch of one selection can be made to fail, or to wait until the test releases it.
class RecordingLayerSelectionDataAccess final : public ILayerSelectionDataAccess {
public:
    static constexpr const char* kAddNewLayers = "addNewLayers";
    static constexpr const char* kSyncUserLayerSelection = "syncUserLayerSelection";
    static constexpr const char* kRemoveLayers = "removeLayers";

    explicit RecordingLayerSelectionDataAccess(std::shared_ptr<ILayerSelectionDataAccess> inner)
        : inner_(std::move(inner)) {}

    // The write after which to throw std::runtime_error "<name> failed"; none throws nothing.
    std::optional<QString> failAfter;
    std::function<void(const QString& write)> onWrite;
    QStringList writes;
    // The switches asked for, "<selection id> on|off", in order.
    QStringList toggles;
    bool failToggle = false;
    bool holdToggles = false;

    // Lets the held switches go on.
    void releaseToggles() {
        for (const std::shared_ptr<QPromise<void>>& held : heldToggles_) {
            held->finish();
        }
        heldToggles_.clear();
    }

    IQueryExecutor& database() const override { return inner_->database(); }

    [[nodiscard]] QCoro::Task<LayerSelections> getLayers(IQueryExecutor& executor) override {
        return inner_->getLayers(executor);
    }
    [[nodiscard]] QCoro::Task<void> addNewLayers(IQueryExecutor& executor,
                                                 std::vector<MapLayerModel> layers) override {
        note(QString::fromLatin1(kAddNewLayers), executor);
        co_await inner_->addNewLayers(executor, std::move(layers));
        failIfAsked(QString::fromLatin1(kAddNewLayers));
    }
    [[nodiscard]] QCoro::Task<void> syncUserLayerSelection(IQueryExecutor& executor,
                                                           LayerSelections selections) override {
        note(QString::fromLatin1(kSyncUserLayerSelection), executor);
        co_await inner_->syncUserLayerSelection(executor, std::move(selections));
        failIfAsked(QString::fromLatin1(kSyncUserLayerSelection));
    }
    [[nodiscard]] QCoro::Task<void> removeLayers(IQueryExecutor& executor,
                                                 std::vector<std::int64_t> layerIds) override {
        note(QString::fromLatin1(kRemoveLayers), executor);
        co_await inner_->removeLayers(executor, std::move(layerIds));
        failIfAsked(QString::fromLatin1(kRemoveLayers));
    }
    [[nodiscard]] QCoro::Task<void> toggleLayerSelection(IQueryExecutor& executor, std::int64_t id,
                                                         bool isSelected) override {
        toggles << QStringLiteral("%1 %2").arg(id).arg(isSelected ? "on" : "off");
        if (holdToggles) {
            auto held = std::make_shared<QPromise<void>>();
            held->start();
            heldToggles_.push_back(held);
            co_await held->future();
        }
        if (failToggle) {
            throw std::runtime_error("database is locked");
        }
        co_await inner_->toggleLayerSelection(executor, id, isSelected);
    }
    [[nodiscard]] QCoro::Task<std::vector<UserLayerSelectionRow>> getUserLayerSelectionByLayerName(
        IQueryExecutor& executor, QString name) override {
        return inner_->getUserLayerSelectionByLayerName(executor, std::move(name));
    }

private:
    void note(const QString& write, IQueryExecutor& executor) {
        const bool onDatabase = &executor == &inner_->database();
        writes << write
                      + (onDatabase ? QStringLiteral("@database") : QStringLiteral("@transaction"));
        if (onWrite) {
            onWrite(write);
        }
    }
    void failIfAsked(const QString& write) const {
        if (failAfter == write) {
            throw std::runtime_error((write + QStringLiteral(" failed")).toStdString());
        }
    }

    std::shared_ptr<ILayerSelectionDataAccess> inner_;
    std::vector<std::shared_ptr<QPromise<void>>> heldToggles_;
};

}  // namespace tarnwell::testing
