// The job, property and location pages' buttons as the user sees them: each one's picture,
// label, colours and layout on a phone and on a tablet in portrait, and their copies.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSvgRenderer>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/figma/action_buttons/inactive_map_action_button.h"
#include "core/presentation/widgets/figma/support/info_fixture.h"
#include "features/map/presentation/widgets/action_buttons/active_delete_job_button.h"
#include "features/map/presentation/widgets/action_buttons/active_job_list_action_button.h"
#include "features/map/presentation/widgets/action_buttons/active_map_action_button.h"
#include "features/map/presentation/widgets/action_buttons/adhoc_job_button.h"
#include "features/map/presentation/widgets/action_buttons/request_an_update_action_button.h"

namespace tarnwell {
namespace {

using MakePageButton = std::function<IActionButton*()>;

// One row of the table the look test walks. It holds a maker instead of a widget, because a button
// has to be built after the window took the size of the device, and a new one is needed for each
// pass.
struct PageButtonLook {
    std::string name;
    MakePageButton make;
    QString label;
    // An empty path stands for a button without a picture and sends the test into its label-only
    // branch.
    QString icon;
    // Also settles whether the look must be enabled, since the test derives that from isInactive
    // of this value.
    ActionButtonVariant variant;
};

// Returned by value on each call, with no widget made until a row's maker runs. A new page button
// is covered on both devices by adding one row here.
std::vector<PageButtonLook> pageButtonLooks() {
    return {
        {"Map", [] { return new ActiveMapActionButton(41); }, "Map",
         "assets/icons/job/job_location_icon.svg", ActionButtonVariant::secondary},
        {"Jobs", [] { return new ActiveJobListActionButton(41); }, "Jobs",
         "assets/icons/job/job_list_icon.svg", ActionButtonVariant::secondary},
        {"inactive Map", [] { return new InactiveMapActionButton(); }, "Map",
         "assets/icons/job/inactive_capture_icon.svg", ActionButtonVariant::inactiveLight},
        {"Delete", [] { return new ActiveDeleteJobButton(-3, nullptr); }, "Delete",
         "assets/icons/delete.svg", ActionButtonVariant::destructive},
        {"Create Job",
         [] {
             // Empty params and an outline without rings are enough, as the rows check how the
             // button looks and not the job it would create.
             return new AdhocJobButton(
                 std::make_shared<AdhocJobParams>(),
                 std::make_shared<const MapPolygon>(std::vector<MapPolygonRing>{}));
         },
         "Create Job", QString(), ActionButtonVariant::primary},
        {"Request an Update",
         [] { return new RequestAnUpdateActionButton(RequestAnUpdateActionButton::Fields{}); },
         "Request an Update", "assets/icons/edit_pencil_icon_white.svg",
         ActionButtonVariant::primary},
    };
}

// Adds nothing to the base fixture and gives these tests a suite name of their own. The window_
// and place() they use are inherited.
class PageActionButtonsLookTest : public testing::InfoTest {};

// Runs the six rows on two devices, twelve buttons in all. The where text names the pair in each
// failure, such as "Delete on a phone", because the loops would otherwise hide which one failed.
TEST_F(PageActionButtonsLookTest, EachButtonHasItsPictureLabelColoursAndLayoutOnEachDevice) {
    struct Device {
        std::string name;
        QSize window;
        int iconSize;
        int gap;
        int fontSize;
    };
    // The sizes that change with the device: on the phone a 16 pixel icon, a gap of 4 and 14 pixel
    // text, on the tablet in portrait 20, 6 and 16.
    const std::vector<Device> devices = {
        {"phone", testing::kPhone, 16, 4, 14},
        {"tablet in portrait", testing::kTabletPortrait, 20, 6, 16}};
    for (const Device& device : devices) {
        for (const PageButtonLook& each : pageButtonLooks()) {
            const std::string where = each.name + " on a " + device.name;
            // Comes before the maker runs, so that the button is built and placed with the window
            // already at the size whose numbers are expected.
            window_->resize(device.window);
            IActionButton* button = place(each.make());
            const ActionButtonLook* look = button->look();
            // Stops the test here, since the checks below all go through this pointer.
            ASSERT_NE(look, nullptr) << where;
            EXPECT_EQ(look->label(), each.label) << where;
            EXPECT_EQ(look->iconKey(), each.icon) << where;
            EXPECT_EQ(look->variant(), each.variant) << where;
            // An inactive variant has to come with a disabled look and any other variant with an
            // enabled one, so colour and behaviour cannot drift apart.
            EXPECT_EQ(look->isEnabled(), !ActionButtonLook::isInactive(each.variant)) << where;
            EXPECT_EQ(look->font().pixelSize(), device.fontSize) << where;
            EXPECT_EQ(look->font().weight(), QFont::DemiBold) << where;
            // A button made for a page carries no key. The key belongs to copies, as the tests of
            // clone() below show.
            EXPECT_FALSE(button->viewKey().has_value()) << where;
            if (each.icon.isEmpty()) {
                // Label only: 12 above the label, 16 below.
                EXPECT_FALSE(look->hasIcon()) << where;
                EXPECT_DOUBLE_EQ(look->labelRect().top(), ActionButtonLook::kPaddingTop) << where;
                // The space below is what is left between the bottom of the label and the height
                // of the widget. The widget's height is a whole number of pixels, hence the
                // tolerance of 1.
                EXPECT_NEAR(look->height() - look->labelRect().bottom(),
                            ActionButtonLook::kLabelOnlyPaddingBottom, 1)
                    << where;
            } else {
                EXPECT_EQ(look->iconSize(), device.iconSize) << where;
                EXPECT_EQ(look->gap(), device.gap) << where;
                EXPECT_EQ(look->iconRect().width(), device.iconSize) << where;
                // The picture exists and draws: no blank where the icon belongs.
                const QString file = AppAssets::path(each.icon);
                // Checked apart from the parsing below, so that a wrong path and a broken picture
                // give different failures. The resolved path is printed with it.
                EXPECT_TRUE(QFileInfo::exists(file)) << where << ' ' << file.toStdString();
                EXPECT_TRUE(QSvgRenderer(file).isValid()) << where;
            }
            // Takes the button out of the window before the next one is placed, so that a single
            // button from this loop is there at a time.
            delete button;
        }
    }
}

// Sends a real mouse click to the look instead of calling a slot, because Qt drops mouse events at
// a disabled widget and that is the path a user's press takes.
TEST_F(PageActionButtonsLookTest, TheDisabledMapIgnoresPresses) {
    auto* button = place(new InactiveMapActionButton());
    int presses = 0;
    QObject::connect(button->look(), &ActionButtonLook::clicked, [&presses] { ++presses; });
    QTest::mouseClick(button->look(), Qt::LeftButton);
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(button->look()->isEnabled());
}

// Clones five kinds of button twice over and then compares their fields. The ids differ from one
// another (41, 42, -3, 43 and 9), so a field filled from the wrong source would show.
TEST_F(PageActionButtonsLookTest, CopiesCarryTheCopyKeyAndTheSameFields) {
    auto params = std::make_shared<AdhocJobParams>();
    auto outline = std::make_shared<const MapPolygon>(std::vector<MapPolygonRing>{});
    // Held here for the whole test, because the delete button is handed the bare pointer taken
    // from it on the next line.
    const auto drawer = std::make_shared<DrawerWidget>();
    IDetailsWidget* detailsWidget = drawer.get();

    ActiveMapActionButton map(41);
    ActiveJobListActionButton jobs(42);
    ActiveDeleteJobButton deletion(-3, detailsWidget);
    AdhocJobButton create(params, outline);
    RequestAnUpdateActionButton::Fields fields;
    fields.jobId = 43;
    fields.locationId = 9;
    fields.editLocationSharedDefinitionKey = QStringLiteral(R"({"FormKey":"k","FormId":1})");
    RequestAnUpdateActionButton update(fields);

    // The vector's type is spelled out because the five addresses have different pointer types,
    // from which a plain braced list could not deduce a common one.
    for (const IActionButton* source :
         std::vector<const IActionButton*>{&map, &jobs, &deletion, &create, &update}) {
        // The caller owns what clone() returns, so the unique_ptr frees it. The second clone is
        // taken from the first to show that a copy can itself be copied.
        std::unique_ptr<IActionButton> copy(source->clone());
        std::unique_ptr<IActionButton> copyOfCopy(copy->clone());
        EXPECT_NE(copy.get(), copyOfCopy.get());
        for (const IActionButton* each : {copy.get(), copyOfCopy.get()}) {
            EXPECT_NE(each, source);
            EXPECT_EQ(each->viewKey(), IActionButton::kCloneWidgetKey);
            // Compares the run-time class, which would catch a clone() that returns some other
            // kind of button. The static_casts further down rely on this match.
            EXPECT_STREQ(each->metaObject()->className(), source->metaObject()->className());
            EXPECT_EQ(each->look()->label(), source->look()->label());
        }
    }
    std::unique_ptr<IActionButton> mapCopy(map.clone());
    EXPECT_EQ(static_cast<ActiveMapActionButton*>(mapCopy.get())->jobId(), 41);
    std::unique_ptr<IActionButton> jobsCopy(jobs.clone());
    EXPECT_EQ(static_cast<ActiveJobListActionButton*>(jobsCopy.get())->jobId(), 42);
    // The copy in the middle is a temporary and is destroyed at the end of this statement, so the
    // checks below read a second-generation copy that outlives the one it came from.
    std::unique_ptr<IActionButton> deletionCopy(
        std::unique_ptr<IActionButton>(deletion.clone())->clone());
    const auto* deletionCopied = static_cast<ActiveDeleteJobButton*>(deletionCopy.get());
    EXPECT_EQ(deletionCopied->jobId(), -3);
    EXPECT_EQ(deletionCopied->detailsWidget(), detailsWidget);
    // The params and the outline are the very objects of the source.
    std::unique_ptr<IActionButton> createCopy(
        std::unique_ptr<IActionButton>(create.clone())->clone());
    const auto* created = static_cast<AdhocJobButton*>(createCopy.get());
    // Comparing shared pointers compares addresses, so params that were copied with equal contents
    // would fail here.
    EXPECT_EQ(created->adhocJobParams(), params);
    EXPECT_EQ(created->propertyGeometry(), outline);
    std::unique_ptr<IActionButton> updateCopy(update.clone());
    const auto& copiedFields =
        static_cast<RequestAnUpdateActionButton*>(updateCopy.get())->fields();
    EXPECT_EQ(copiedFields.jobId, 43);
    EXPECT_EQ(copiedFields.locationId, 9);
    EXPECT_EQ(copiedFields.editLocationSharedDefinitionKey, fields.editLocationSharedDefinitionKey);
}

// Covers the two shared constants behind the disabled Map: placed buttons refer to one, while
// copies, and copies of copies, refer to the other.
TEST_F(PageActionButtonsLookTest, CopiesOfTheDisabledMapShowOneKeyedConstantApartFromThePages) {
    InactiveMapActionButton placed;
    InactiveMapActionButton placedAgain;
    std::unique_ptr<IActionButton> copy(placed.clone());
    std::unique_ptr<IActionButton> copyOfCopy(copy->clone());
    // Yields the address of the constant, so the comparisons below ask whether two buttons share
    // one object and not whether two objects are equal.
    const auto constantOf = [](const IActionButton* button) {
        return &static_cast<const InactiveMapActionButton*>(button)->constant();
    };
    EXPECT_EQ(constantOf(&placed), constantOf(&placedAgain));
    EXPECT_EQ(constantOf(&placed), &InactiveMapActionButton::placedConstant());
    EXPECT_FALSE(placed.viewKey().has_value());
    EXPECT_EQ(constantOf(copy.get()), constantOf(copyOfCopy.get()));
    EXPECT_EQ(constantOf(copy.get()), &InactiveMapActionButton::copyConstant());
    // Guards against both functions handing out the same object, in which case the checks above
    // would still pass.
    EXPECT_NE(constantOf(copy.get()), constantOf(&placed));
    EXPECT_EQ(copy->viewKey(), IActionButton::kCloneWidgetKey);
    EXPECT_FALSE(copy->look()->isEnabled());
}

}  // namespace
}  // namespace tarnwell
