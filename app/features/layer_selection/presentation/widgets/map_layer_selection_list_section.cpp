/*
 * Builds the rows of the layer list and ties each row to the holders that store and publish layer
 * choices. buildItemList looks the holders up once and gives each row a small shared memory of its
 * layer. A tap asks LayerSelectionCubit for the opposite of the remembered selection; the row
 * itself changes only when that holder emits a state, which refreshes the memory, then the map,
 * then the row's look. Fixed rows get the same tap callback but no subscription, so their memory
 * stays as built.
 */
#include "map_layer_selection_list_section.h"

#include <QLabel>
#include <QPointer>
#include <algorithm>

#include "base_map_selection_list_item.h"
#include "core/config/cubit/tile_cubit.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/figma/figma_colors.h"
#include "core/presentation/widgets/figma/name_widget.h"
#include "core/presentation/widgets/figma/svg_picture.h"
#include "features/layer_selection/presentation/cubit/layer_selection_cubit.h"
#include "features/layer_selection/presentation/cubit/layer_visibility_cubit.h"
#include "features/layer_selection/presentation/utils/i_main_map_layer_state.h"
#include "features/layer_selection/presentation/utils/map_layer_visibility_step.h"
#include "map_layer_selection_list_item.h"

namespace tarnwell {

namespace {

// The holder the root view provides above the context, else the locator's; none without both.
template <typename T>
std::shared_ptr<T> layerListHolder(const QWidget* context) {
    if (std::shared_ptr<T> provided = TopLevelBlocs::find<T>(context)) {
        return provided;
    }
    // The result may be null, so users of a holder have to test it; the rows do so for the
    // selection and visibility holders.
    return sl().isRegistered<T>() ? sl().get<T>() : nullptr;
}

// What a row knows of its layer while the list lives.
struct LayerRowMemory {
    std::shared_ptr<const LayerSelectionModel> layer;
    // Starts as the layer's isSelected() and is overwritten by takeFreshSelection. The layer
    // pointer is not replaced, so this flag, not layer->isSelected(), holds the row's current
    // choice.
    bool rememberedSelection = false;
};

// Copied by value into the state callbacks of the rows, which thereby share ownership of the
// holders. The zoom is read once per build, so later states are applied with the zoom the list was
// built at.
struct LayerListCollaborators {
    std::shared_ptr<LayerSelectionCubit> selection;
    std::shared_ptr<LayerVisibilityCubit> visibility;
    std::shared_ptr<IMainMapLayerState> map;
    double currentZoom = 0;
};

// The list is the section; it may be closed, replaced or turned while the switch is stored.
QCoro::Task<void> toggleLayerRow(QPointer<QWidget> list,
                                 std::shared_ptr<LayerSelectionCubit> selection,
                                 std::shared_ptr<LayerVisibilityCubit> visibility,
                                 std::shared_ptr<const LayerSelectionModel> layer, bool requested) {
    // All parameters are taken by value because the coroutine can outlive the tap that started it;
    // references would dangle once it suspends here.
    co_await selection->toggleSelection(layer->copyWith(requested));
    // Tested after the await, not before: the QPointer turns null if the list is destroyed
    // meanwhile, and a list that is merely hidden skips the visibility change too.
    if (list && list->isVisible() && visibility != nullptr) {
        visibility->toggleLayerVisibility(*layer);
    }
}

// The callback reads the memory when tapped, not when the row is built. It does not flip the flag
// itself: with false remembered, two taps before a new state arrives both request true.
std::function<void()> rowTap(QWidget* list, std::shared_ptr<LayerRowMemory> memory,
                             const LayerListCollaborators& with) {
    return [list = QPointer<QWidget>(list), memory, selection = with.selection,
            visibility = with.visibility] {
        if (selection != nullptr) {
            runDetached(toggleLayerRow(list, selection, visibility, memory->layer,
                                       !memory->rememberedSelection));
        }
    };
}

// The NameWidget here is a temporary that only computes the style. Without an accent colour,
// nullopt leaves the colour to NameWidget.
TextStyle editableNameStyle(bool selected, const QWidget* context, const QString& name) {
    return NameWidget(name, selected ? std::optional(FigmaColors::kAccent) : std::nullopt)
        .getStyle(context);
}

// On "layerSelected": the remembered selection from the fresh list, and the map's layers.
void takeFreshSelection(const LayerSelectionState& state, LayerRowMemory& memory,
                        const LayerListCollaborators& with) {
    if (state.kind() != LayerSelectionState::Kind::selected) {
        return;
    }
    // Matched by id rather than by pointer, so the state may carry new model objects for the same
    // layers.
    const auto fresh = std::ranges::find_if(
        state.layers(), [&memory](const auto& layer) { return layer->id() == memory.layer->id(); });
    // A layer that is no longer in the list keeps its last remembered selection, and the map is
    // left as it is.
    if (fresh == state.layers().end()) {
        return;
    }
    memory.rememberedSelection = (*fresh)->isSelected();
    MapLayerVisibilityStep::apply(**fresh, with.currentZoom, with.map);
}

QWidget* editableRow(QWidget* list, const QWidget* context, std::shared_ptr<LayerRowMemory> memory,
                     const LayerListCollaborators& with) {
    // The unchecked picture is only a starting value: show() picks the right one before the row is
    // returned.
    auto* checkbox = new SvgPicture(AppAssets::path(MapLayerSelectionListSection::kUnchecked),
                                    MapLayerSelectionListSection::kCheckboxSize);
    checkbox->setObjectName(QStringLiteral("layerCheckbox"));
    QWidget* name = NameWidget(memory->layer->layerName()).build(context);
    auto* row = new MapLayerSelectionListItem(true, checkbox, name, rowTap(list, memory, with));
    // Holds raw widget pointers, so it must not run after the row is gone. The connection below
    // has the row as its context object, and Qt drops it when the row is destroyed.
    const auto show = [memory, checkbox, name, row] {
        const bool selected = memory->rememberedSelection;
        checkbox->setFile(AppAssets::path(selected ? MapLayerSelectionListSection::kChecked
                                                   : MapLayerSelectionListSection::kUnchecked));
        // The style is looked up from the row, not from the build context, because this runs again
        // on later states and nothing here keeps the context alive until then.
        applyTextStyle(name, editableNameStyle(selected, row, memory->layer->layerName()));
    };
    if (with.selection != nullptr) {
        // Built, the row shows the list's selection; only states emitted from then on count.
        QObject::connect(with.selection.get(), &StateHolderBase::stateChanged, row,
                         [memory, with, show] {
                             // Memory first, look second: show() reads the flag just written, and
                             // in the other order the row would lag one state behind.
                             takeFreshSelection(with.selection->state(), *memory, with);
                             show();
                         });
    }
    show();
    return row;
}

// Shows the checked, disabled picture whatever the remembered selection is, so even a layer stored
// as unselected appears checked here.
QWidget* fixedRow(QWidget* list, const QWidget* context, std::shared_ptr<LayerRowMemory> memory,
                  const LayerListCollaborators& with) {
    auto* checkbox = new SvgPicture(AppAssets::path(MapLayerSelectionListSection::kCheckedDisabled),
                                    MapLayerSelectionListSection::kCheckboxSize);
    checkbox->setObjectName(QStringLiteral("layerCheckbox"));
    QWidget* name = NameWidget(memory->layer->layerName()).build(context);
    return new MapLayerSelectionListItem(false, checkbox, name, rowTap(list, memory, with));
}

}  // namespace

MapLayerSelectionListSection::MapLayerSelectionListSection(LayerSelections layers, QWidget* parent)
    : IListSection(parent), layers_(std::move(layers)) {
    setObjectName(QStringLiteral("mapLayerSelectionListSection"));
}

// Every call makes new widgets and new memories. Three layers give four items, the basemap entry
// first.
QList<QWidget*> MapLayerSelectionListSection::buildItemList(QWidget* context) {
    LayerListCollaborators with{layerListHolder<LayerSelectionCubit>(context),
                                layerListHolder<LayerVisibilityCubit>(context),
                                layerListHolder<IMainMapLayerState>(context)};
    with.currentZoom = MapLayerVisibilityStep::currentZoom(with.map.get());
    QList<QWidget*> items{new BaseMapSelectionListItem(layerListHolder<TileCubit>(context))};
    for (const std::shared_ptr<const LayerSelectionModel>& layer : layers_) {
        // Shared, not copied, because the tap and the state callback of a row must see the same
        // flag; with separate copies a tap would go on requesting the opposite of the first
        // selection.
        auto memory = std::make_shared<LayerRowMemory>(LayerRowMemory{layer, layer->isSelected()});
        items << (layer->isEditable() ? editableRow(this, context, memory, with)
                                      : fixedRow(this, context, memory, with));
    }
    return items;
}

}  // namespace tarnwell
