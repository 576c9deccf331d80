/*
 * Builds a pill-shaped button from an icon and a label in a layout of its own, and starts a
 * detached load when it is pressed. The button keeps no result: the loaded layers reach the
 * listeners as states of the cubit.
 */
#include "map_layer_selection_button.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/figma/svg_picture.h"
#include "features/layer_selection/presentation/cubit/layer_selection_cubit.h"

namespace tarnwell {

namespace {

// Takes the cubit by value, so the coroutine frame keeps it alive across both awaits.
[[nodiscard]] QCoro::Task<void> loadLayersAndLog(std::shared_ptr<LayerSelectionCubit> cubit) {
    IDetailsWidget::clearAllRootContainerStack();
    co_await cubit->getLayers();
    co_await cubit->logViewLayerSelection();
}

}  // namespace

MapLayerSelectionButton::MapLayerSelectionButton(QWidget* parent,
                                                 std::shared_ptr<LayerSelectionCubit> cubit)
    : QPushButton(parent), cubit_(std::move(cubit)) {
    setObjectName(QStringLiteral("mapLayerSelectionButton"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kHeight);
    const QColor background = getAppTheme(parent).elevatedButton.background;
    // Half the height as radius, 48 / 2 = 24, rounds the ends fully. The colour is written with
    // its alpha, so a translucent theme colour stays translucent.
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: none; "
                                 "border-radius: %2px; }")
                      .arg(background.name(QColor::HexArgb))
                      .arg(kHeight / 2));
    auto* content = new QHBoxLayout(this);
    content->setContentsMargins(16, 14, 16, 14);
    content->setSpacing(kGap);
    auto* icon = new SvgPicture(AppAssets::path(kIcon), kIconSize, std::nullopt, this);
    // Lets mouse events through to the button, as for the label below.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    content->addWidget(icon);
    auto* label = new QLabel(kLabel, this);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyTextStyle(label, FigmaTextTheme::TitleM());
    // Its own rule: a theme's label colour over the map must not reach it.
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    content->addWidget(label);
    // QPushButton computes its own size hint from its text and icon, both unset here, so the width
    // comes from the layout. This has to follow the label's styling, because the font decides the
    // label's width.
    setFixedWidth(content->sizeHint().width());
    connect(this, &QPushButton::clicked, this, &MapLayerSelectionButton::press);
}

void MapLayerSelectionButton::press() {
    // A cubit found by lookup is not stored, so the search is repeated at each press; when none is
    // found, the press has no effect.
    std::shared_ptr<LayerSelectionCubit> cubit =
        cubit_ != nullptr ? cubit_ : TopLevelBlocs::find<LayerSelectionCubit>(this);
    if (cubit == nullptr) {
        return;
    }
    runDetached(this, loadLayersAndLog(std::move(cubit)));
}

}  // namespace tarnwell
