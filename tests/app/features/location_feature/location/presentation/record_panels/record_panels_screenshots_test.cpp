// The four record pages shown in the host of each device class (the drawer on a phone and on an
// upright tablet, the side window on a tablet in landscape), drawn on a virtual display into the
// screenshot folder for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/theme_style_sheet.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/figma/expand_controller.h"
#include "features/enterprise_job_feature/enterprise_job/presentation/widgets/enterprise_job_details_root_container.h"
#include "features/location_feature/location/presentation/widgets/location_details_root_container.h"
#include "features/map/presentation/widgets/action_buttons/record_page_action_button_factory.h"
#include "features/property/presentation/widgets/property_details_root_container.h"
#include "features/property/property_test_support.h"
#include "features/register_feature/register/presentation/widgets/register_details_root_container.h"
#include "record_panel_fixture.h"
#include "support/app_fonts_once.h"
#include "support/display_devices.h"
#include "support/stored_registration.h"
#include "task_outcome.h"
#include "test_deadline.h"
#include "time_zone.h"

namespace tarnwell::testing {
namespace {

// Renders the record pages to image files, one set for each display device, and checks little
// beyond the window's exposure and each page's loading. SetUp sizes the root widget to the device,
// applies the theme and then picks a side window or a drawer as host. Each test builds a page from
// sample models and passes it to shoot(), which ties the page to root and host, waits for the load
// and saves the root under a name plus the device's suffix. The instant below reaches the booking
// pages through clock_, so the overdue marks don't change with the day of the run.
const DateTime kScreenshotNow = DateTime::utc(2025, 3, 10, 22, 0);

// Both dates may be empty. Against kScreenshotNow, which is 11 March 11:00 in Auckland, an open
// booking due on 3 March is overdue and one due on 20 March is not.
JobResourceBookingModel sampleBooking(const char* name, std::optional<DateTime> completed,
                                      std::optional<DateTime> due, const char* status) {
    JobResourceBookingModel booking;
    booking.isActive = true;
    booking.booking = QString::fromUtf8(name);
    booking.completedDate = completed;
    booking.dueByDate = due;
    booking.officer = QStringLiteral("Ben Cole");
    booking.status = QString::fromUtf8(status);
    // The list is optional, and this assignment is what gives it a value; both surveys exist from
    // here on, so the at() calls below stay in range.
    booking.surveys = std::vector<SurveyModel>(2);
    booking.surveys->at(0).surveyType = QStringLiteral("Fauna survey");
    booking.surveys->at(1).surveyType = QStringLiteral("Water quality sampling at the outlet");
    return booking;
}

class RecordPanelsScreenshotsTest : public RecordPanelTest,
                                    public ::testing::WithParamInterface<DisplayDevice> {
protected:
    // The order counts: the root must have the device's size before it is asked which host suits
    // it, and the theme goes on before the host is built.
    void SetUp() override {
        loadAppFontsOnce();
        RecordPanelTest::SetUp();
        // Creates missing parent folders too, and succeeds when the folder is already there.
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
        for (const RootContainerType& type :
             {RootContainerType::of<LocationDetailsRootContainer>(),
              RootContainerType::of<RegisterDetailsRootContainer>(),
              RootContainerType::of<EnterpriseJobDetailsRootContainer>(),
              RootContainerType::of<PropertyDetailsRootContainer>()}) {
            // The registry is keyed by page type. All four types get the same manager, so
            // whichever page a test loads finds one.
            DetailsWidgetStateManagerRegistry::registerStateManager(type, recordManager_);
        }
        // Without a frame, the widget's area is the whole window and matches the device's size
        // exactly.
        root_->setWindowFlag(Qt::FramelessWindowHint);
        root_->setGeometry(QRect(QPoint(0, 0), GetParam().size));
        // A map-like ground behind the host, set on the root alone so the page keeps its own.
        QPalette ground = root_->palette();
        ground.setColor(QPalette::Window, QColor(0xDC, 0xE3, 0xD5));
        root_->setPalette(ground);
        root_->setAutoFillBackground(true);
        // The application's fonts and colours, as its root view sets them.
        ThemeStyleSheet::apply(root_.get(), getAppTheme(root_.get()));
        // Asked only after setGeometry() above, since the answer separates a tablet in landscape
        // from the upright devices.
        if (IDetailsWidget::getDetailsWidgetType(root_.get()) == DetailsWidgetType::window) {
            auto window = std::make_shared<WindowWidget>();
            placeView(window);
            host_ = window;
        } else {
            auto drawer = std::make_shared<DrawerWidget>();
            // The root is the view's parent and deletes it; the drawer itself is shared with
            // host_, which shoot() uses to load the page.
            auto* view = new DrawerWidgetView(drawer, root_.get());
            view->setGeometry(root_->rect());
            view->show();
            host_ = drawer;
        }
        root_->show();
        // A failed ASSERT in SetUp makes the framework skip the test body but still run TearDown,
        // so the font and palette are put back either way. The wait is bounded by what is left of
        // the test's own time.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root_.get(), remainingTestWaitMs()));
    }

    // Font and palette belong to the whole application, so they are put back for the tests that
    // run later in the same process.
    void TearDown() override {
        RecordPanelTest::TearDown();
        QApplication::setFont(font_);
        QApplication::setPalette(palette_);
    }

    // The page must know its root, close button and host before the host loads it, so
    // initRootContainer() comes first. A failed ASSERT returns from this function only, and the
    // calling test goes on with its next line.
    void shoot(std::shared_ptr<RootContainer> page, const QString& name,
               bool openFirstBox = false) {
        page->initRootContainer(root_.get(), new DefaultCloseButton({}), host_);
        ASSERT_TRUE(finish(host_->loadContent(page, root_.get())));
        if (openFirstBox) {
            // Opens just the first box found under the root; a page without one is still drawn,
            // with nothing opened.
            if (auto* box = root_->findChild<ExpandController*>()) {
                box->setExpanded(true);
            }
        }
        // Opening a box changes the layout, so the picture is taken only after the widgets have
        // settled.
        settle();
        saveScreenshot(root_.get(), name + QLatin1String(GetParam().suffix));
    }

    // Covers the three states of a booking at once: open and overdue (due 3 March), open and in
    // time (due 20 March), and completed on 14 February, four days after its due date. The second
    // contact has neither phone numbers nor e-mail addresses, one given as an empty list and the
    // other as no list.
    std::shared_ptr<RegisterMapLocationModel> sampleRegister() {
        auto record = registerRecord(
            {attribute("Permit", "WGN-2041"),
             attribute("Conditions", "<p>No work between <b>7 pm and 7 am</b>.</p>", "Html (Text)"),
             attribute("Holder", "Harrowgate Vale District Council")},
            {contact("Ada Pennick", "Consent holder",
                     std::vector<const char*>{"021 555 0142", "04 555 0199"},
                     std::vector<const char*>{"ada.pennick@hvdc.example"}),
             contact("Ben Cole", "", std::vector<const char*>{}, std::nullopt)},
            {sampleBooking("Annual compliance check", std::nullopt, DateTime::utc(2025, 3, 3),
                           "Booked"),
             sampleBooking("Outlet sampling", std::nullopt, DateTime::utc(2025, 3, 20), "Planned"),
             sampleBooking("Site visit", DateTime::utc(2025, 2, 14), DateTime::utc(2025, 2, 10),
                           "Done")});
        record->registerGroup.set(QStringLiteral("Water"));
        record->registerType.set(QStringLiteral("Resource consent"));
        record->registerSubType.set(QStringLiteral("Discharge to water"));
        return record;
    }

    // Declared ahead of the other members, so the zone is set before they are built and restored
    // after they are gone. Dates on the pages are local days, which would otherwise depend on the
    // machine.
    ScopedTimeZone zone_{kAuckland};
    // Read while the fixture is constructed, before SetUp applies the theme; read any later, it
    // would hold the themed font and TearDown would restore nothing. The palette below follows the
    // same rule.
    QFont font_ = QApplication::font();
    QPalette palette_ = QApplication::palette();
    std::shared_ptr<IDetailsWidgetStateManager> recordManager_ =
        std::make_shared<IDetailsWidgetStateManager>();
    std::shared_ptr<IDetailsWidget> host_;
    LocationBaseRootContainer::Clock clock_ = [] {
        return kScreenshotNow;
    };
};

// This page takes no clock: its dates are ready-made strings. The last attribute has an empty
// value, to show how such a row is drawn.
TEST_P(RecordPanelsScreenshotsTest, PlainLocation) {
    auto location = std::make_shared<LocationModel>();
    location->locationTypeName = QStringLiteral("Fire hydrant");
    location->label = QStringLiteral("Hydrant H-12, Kent Terrace");
    location->notes = QStringLiteral("Behind the bus shelter; the cover sticks in winter.");
    location->area = 1.5;
    location->distance = 12.75;
    location->attributes = {attribute("Diameter", "150 mm"), attribute("Material", "Cast iron"),
                            attribute("Last flushed", "")};
    location->openDate = QStringLiteral("01/03/2024");
    location->modifiedOn = QStringLiteral("02:05PM 14/03/2025");
    shoot(std::make_shared<LocationDetailsRootContainer>(location),
          QStringLiteral("location_panel"));
}

TEST_P(RecordPanelsScreenshotsTest, RegisterRecordWithContactsAndBookings) {
    shoot(std::make_shared<RegisterDetailsRootContainer>(sampleRegister(), clock_),
          QStringLiteral("register_panel"));
}

// Takes two pictures of one page: shoot() saves it with its first box open, then the same widgets
// are scrolled to the end and saved again under a name of their own.
TEST_P(RecordPanelsScreenshotsTest, RegisterRecordScrolledToItsOpenBooking) {
    auto page = std::make_shared<RegisterDetailsRootContainer>(sampleRegister(), clock_);
    shoot(page, QStringLiteral("register_panel_booking_open"), true);
    for (auto* body : root_->findChildren<InfoDetailsContainer*>()) {
        QScrollBar* bar = body->scrollArea()->verticalScrollBar();
        // The maximum is right only because shoot() has already opened the box and let the layout
        // settle; taken earlier, it would be the end of the shorter page.
        bar->setValue(bar->maximum());
    }
    settle();
    saveScreenshot(root_.get(),
                   QStringLiteral("register_panel_booking_open_end") + GetParam().suffix);
}

TEST_P(RecordPanelsScreenshotsTest, EnterpriseJobFromItsOwnFields) {
    auto job = std::make_shared<EnterpriseJobMapLocationModel>(LocationModel::MapLocation{.id = 9});
    job->contacts.set({contact("Carl Ruan", "Contractor", std::vector<const char*>{"027 555 0110"},
                               std::vector<const char*>{"carl@roads.example"})});
    job->resourceBookings.set(
        {sampleBooking("Pre-seal inspection", std::nullopt, std::nullopt, "Unscheduled")});
    job->enterpriseJobGroup.set(QStringLiteral("Roading"));
    job->enterpriseJobType.set(QStringLiteral("Reseal"));
    // An empty sub type, next to a group and type that are filled in.
    job->enterpriseJobSubType.set(QString());
    job->name.set(QStringLiteral("Kent Terrace reseal"));
    job->description.set(QStringLiteral("<p>Two lanes, <b>night works</b> only.</p>"));
    job->expiryDate.set(DateTime::utc(2025, 6, 30));
    // 21:30 UTC on 15 January is 10:30 on 16 January in Auckland, so the UTC day and the local day
    // differ here.
    job->issuedDate.set(DateTime::utc(2025, 1, 15, 21, 30));
    job->surrenderedDate.set(std::nullopt);
    auto full = job;
    shoot(std::make_shared<EnterpriseJobDetailsRootContainer>(full, clock_),
          QStringLiteral("enterprise_job_panel"));
}

TEST_P(RecordPanelsScreenshotsTest, PropertyWithCreateJob) {
    // Kept in a named variable so that the registration lasts until the test ends; a temporary
    // would be gone before the page is loaded.
    const StoredRegistration registration(7, 3);
    PropertyModel property(
        12, QStringLiteral("Lot 2 DP 4471"), QStringLiteral("12 Kent Terrace, Mount Victoria"),
        QStringLiteral("Harrowgate Vale District Council"), 812,
        squareOutline(-41.29, 174.77, 0.001), std::make_shared<const MapPoint>(-41.2895, 174.7705),
        PropertyContacts({contact("Ada Pennick", "", std::vector<const char*>{"04 555 0199"},
                                  std::vector<const char*>{"ada.pennick@hvdc.example"})},
                         PropertyContacts::Kind::storedList));
    // Registered before the page is made, so that it can be found whenever the page asks for it.
    // The lambda runs at the first request, not here.
    sl().registerLazySingleton<IPropertyPageActionButtonFactory>(
        [] { return std::make_shared<RecordPageActionButtonFactory>(); });
    shoot(std::make_shared<PropertyDetailsRootContainer>(property, true, clock_),
          QStringLiteral("property_panel"));
}

// Each device runs the five tests and gets six pictures, as the scrolled register page is saved
// twice.
INSTANTIATE_TEST_SUITE_P(Devices, RecordPanelsScreenshotsTest, ::testing::ValuesIn(kDisplayDevices),
                         &displayDeviceName);

}  // namespace
}  // namespace tarnwell::testing
