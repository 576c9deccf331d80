/*
 * Gives the layer panel's page its title and list body, and derives new pages from it for copying
 * and rotation. The body is built from containerData(), the layers the page was constructed with.
 * Both rotation methods go through rotatedPage and differ only in the kind of host they accept.
 */
#include "map_layer_selection_root_container.h"

#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/list_details_container.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "map_layer_selection_list_section.h"

namespace tarnwell {

DrawerTitle* MapLayerSelectionRootContainer::buildTitle() const {
    return new DrawerTitle(kTitle);
}

IDetailsContainer* MapLayerSelectionRootContainer::buildDetailsContainer(QWidget* context) {
    auto* body =
        new ListDetailsContainer(new MapLayerSelectionListSection(containerData()), context);
    body->setObjectName(QStringLiteral("layerLibraryBody"));
    return body;
}

void MapLayerSelectionRootContainer::addActionButtons(QWidget*, std::shared_ptr<IDetailsWidget>,
                                                      std::shared_ptr<IDetailsWidget>) {
}

std::shared_ptr<RootContainer> MapLayerSelectionRootContainer::clone() const {
    LayerSelections copies;
    copies.reserve(containerData().size());
    for (const std::shared_ptr<const LayerSelectionModel>& layer : containerData()) {
        // Passing the unchanged selection makes copyWith a plain copy, so the clone gets model
        // objects of its own, whereas rotatedPage shares the existing ones.
        copies.push_back(layer->copyWith(layer->isSelected()));
    }
    return std::make_shared<MapLayerSelectionRootContainer>(std::move(copies), currentScreenName());
}

std::shared_ptr<RootContainer> MapLayerSelectionRootContainer::rotatedPage(
    QWidget* context, std::shared_ptr<IDetailsWidget> host) const {
    auto page = std::make_shared<MapLayerSelectionRootContainer>(containerData());
    // Must come before initRootContainer, which takes the host by move; afterwards the pointer
    // here would be empty and the button would have no host to close.
    auto* closeButton = new DefaultCloseButton(ICloseButton::closingWithTypeChecking(host, type()));
    page->initRootContainer(context, closeButton, std::move(host));
    return page;
}

std::shared_ptr<RootContainer> MapLayerSelectionRootContainer::createRotatedWindowRootContainer(
    QWidget* context, std::shared_ptr<WindowWidget> window) {
    return rotatedPage(context, std::move(window));
}

std::shared_ptr<RootContainer> MapLayerSelectionRootContainer::createRotatedDrawerRootContainer(
    QWidget* context, std::shared_ptr<IDetailsWidget> drawer) {
    return rotatedPage(context, std::move(drawer));
}

}  // namespace tarnwell
