#include "map_layer_selection_root_container.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/i_details_container.h"

namespace tarnwell {

namespace {

QLabel* plainRow(const QString& text, const TextStyle& style, QWidget* parent) {
    auto* row = new QLabel(text, parent);
    row->setObjectName(QStringLiteral("layerLibraryRow"));
    // Names come from the server: never read as markup.
    row->setTextFormat(Qt::PlainText);
    row->setWordWrap(true);
    applyTextStyle(row, style);
    return row;
}

}  // namespace

DrawerTitle* MapLayerSelectionRootContainer::buildTitle() const {
    return new DrawerTitle(kTitle);
}

IDetailsContainer* MapLayerSelectionRootContainer::buildDetailsContainer(QWidget*) {
    auto* body = new IDetailsContainer();
    body->setObjectName(QStringLiteral("layerLibraryBody"));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(16, 8, 16, 16);
    layout->setSpacing(8);
    layout->addWidget(plainRow(kBasemaps, FigmaTextTheme::TitleS(), body));
    for (const char* basemap : {"Satellite", "Street"}) {
        layout->addWidget(
            plainRow(QString::fromLatin1(basemap), FigmaTextTheme::BodyRegularM(), body));
    }
    auto* divider = new QFrame(body);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    layout->addWidget(divider);
    for (const std::shared_ptr<const LayerSelectionModel>& layer : containerData()) {
        layout->addWidget(plainRow(layer->layerName(), FigmaTextTheme::BodyRegularM(), body));
    }
    layout->addStretch(1);
    return body;
}

void MapLayerSelectionRootContainer::addActionButtons(QWidget*, std::shared_ptr<IDetailsWidget>,
                                                      std::shared_ptr<IDetailsWidget>) {
}

std::shared_ptr<RootContainer> MapLayerSelectionRootContainer::clone() const {
    return std::make_shared<MapLayerSelectionRootContainer>(containerData(), currentScreenName());
}

}  // namespace tarnwell
