/*
 * Builds the details page of one record and rebuilds it when it moves between a window and a
 * drawer. The title and the single section are made from the container's own data, without a
 * further read. Both kinds of rebuilt page go through one helper, which gives them a close button
 * that closes the host and then clears the selection on the map.
 */
#include "health_and_safety_details_root_container.h"

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/health_and_safety_element_content.h"
#include "core/presentation/widgets/figma/health_and_safety_name_widget.h"
#include "core/presentation/widgets/figma/health_and_safety_section_box.h"
#include "core/presentation/widgets/figma/health_and_safety_value_widget.h"
#include "core/presentation/widgets/figma/info_details_container.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/utils/service_locator.h"
#include "i_health_and_safety_item_deselector.h"

namespace tarnwell {

namespace {

// The map layer's deselection above the view, else the locator's; none without a map.
std::shared_ptr<IHealthAndSafetyItemDeselector> healthAndSafetyDeselectorFor(
    const QWidget* context) {
    // The provider found from the button's place in the widget tree wins, so the locator's entry
    // is only a fallback. It is tested with isRegistered first, since having no map is a normal
    // case here.
    if (auto provided = TopLevelBlocs::find<IHealthAndSafetyItemDeselector>(context)) {
        return provided;
    }
    if (sl().isRegistered<IHealthAndSafetyItemDeselector>()) {
        return sl().get<IHealthAndSafetyItemDeselector>();
    }
    return nullptr;
}

}  // namespace

DrawerTitle* HealthAndSafetyDetailsRootContainer::buildTitle() const {
    return new DrawerTitle(kTitle);
}

IDetailsContainer* HealthAndSafetyDetailsRootContainer::buildDetailsContainer(QWidget* context) {
    // One row pairs the title with the description; either may be empty text, and the row is still
    // built.
    const ISectionBox::ElementContentList rows{std::make_shared<HealthAndSafetyElementContent>(
        std::make_shared<HealthAndSafetyNameWidget>(containerData().title),
        std::make_shared<HealthAndSafetyValueWidget>(containerData().description))};
    InfoDetailsContainer::SectionList sections;
    addHealthAndSafetySection({std::make_shared<HealthAndSafetySectionBox>(rows)}, sections);
    return new InfoDetailsContainer(sections, context);
}

void HealthAndSafetyDetailsRootContainer::addActionButtons(QWidget*,
                                                           std::shared_ptr<IDetailsWidget>,
                                                           std::shared_ptr<IDetailsWidget>) {
}

std::shared_ptr<RootContainer> HealthAndSafetyDetailsRootContainer::clone() const {
    // The data's own clone drops the selected flag, unlike the plain copy made in rotatedPage.
    return std::make_shared<HealthAndSafetyDetailsRootContainer>(containerData().clone());
}

std::shared_ptr<RootContainer> HealthAndSafetyDetailsRootContainer::rotatedPage(
    QWidget* context, std::shared_ptr<IDetailsWidget> host) const {
    // A plain copy, so the rebuilt page keeps the record's selected flag as it was.
    auto page = std::make_shared<HealthAndSafetyDetailsRootContainer>(containerData());
    // Has to be made while host is still held here, as host is moved away in initRootContainer
    // below.
    const ICloseButton::OnPressed closePage = ICloseButton::closingWithTypeChecking(host, type());
    // The handler holds closePage by value because it runs on a later press, after this function
    // has returned.
    auto* closeButton = new DefaultCloseButton([closePage](QWidget* pressed) {
        // Found first: the close may take the button out of the map's views.
        const std::shared_ptr<IHealthAndSafetyItemDeselector> deselector =
            healthAndSafetyDeselectorFor(pressed);
        closePage(pressed);
        // The shared pointer taken before the close keeps the deselector alive until this point.
        // Without one, the press only closes the page.
        if (deselector) {
            deselector->deselectItem();
        }
    });
    page->initRootContainer(context, closeButton, std::move(host));
    return page;
}

std::shared_ptr<RootContainer>
HealthAndSafetyDetailsRootContainer::createRotatedWindowRootContainer(
    QWidget* context, std::shared_ptr<WindowWidget> window) {
    // The window is passed on as a plain details host, so window and drawer pages behave alike and
    // a change to the close button belongs in rotatedPage.
    return rotatedPage(context, std::move(window));
}

std::shared_ptr<RootContainer>
HealthAndSafetyDetailsRootContainer::createRotatedDrawerRootContainer(
    QWidget* context, std::shared_ptr<IDetailsWidget> drawer) {
    return rotatedPage(context, std::move(drawer));
}

}  // namespace tarnwell
