#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "core/presentation/json_output_definition_mapper/output_definition_section.h"
#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/i_action_button.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/item_state_control_cubit.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/utils/service_locator.h"
#include "features/health_and_safety/presentation/widgets/health_and_safety_details_root_container.h"
#include "features/job/presentation/widgets/i_job_location_map_factory.h"
#include "features/job/presentation/widgets/i_job_page_action_button_factory.h"
#include "features/job/presentation/widgets/job_details_root_container.h"

namespace tarnwell::testing {

// A pressable button that only names its kind and the job it was made for.
class NamedActionButton final : public IActionButton {
public:
    NamedActionButton(QString kind, std::int64_t jobId) : kind_(std::move(kind)), jobId_(jobId) {
        setObjectName(kind_);
    }
    IActionButton* clone() const override { return new NamedActionButton(kind_, jobId_); }
    const QString& kind() const { return kind_; }
    std::int64_t jobId() const { return jobId_; }

private:
    QString kind_;
    std::int64_t jobId_;
};

// The buttons feature's stand-in: "Map", "Jobs" and "Delete" buttons that say what they are.
class NamedJobPageButtons final : public IJobPageActionButtonFactory {
public:
    IActionButton* makeMapButton(std::int64_t jobId) const override {
        return new NamedActionButton(QStringLiteral("Map"), jobId);
    }
    IActionButton* makeJobListButton(std::int64_t jobId) const override {
        return new NamedActionButton(QStringLiteral("Jobs"), jobId);
    }
    IActionButton* makeDeleteJobButton(std::int64_t jobId, IDetailsWidget*) const override {
        return new NamedActionButton(QStringLiteral("Delete"), jobId);
    }
};

// The job-location feature's stand-in: a grey box, and a record of each map it made.
class RecordingJobLocationMaps final : public IJobLocationMapFactory {
public:
    QWidget* makeJobLocationThumbnail(const JobLocationsModel&, const JobModel& job,
                                      bool isExpandable, SelectInlineLocationCubit*,
                                      QWidget* parent) const override {
        expandable.push_back(isExpandable);
        jobIds.push_back(job.id);
        auto* map = new QWidget(parent);
        map->setObjectName(QStringLiteral("inlineJobLocationMap"));
        map->setStyleSheet(QStringLiteral("background: #9CB7A5;"));
        map->setAttribute(Qt::WA_StyledBackground);
        return map;
    }

    mutable std::vector<bool> expandable;
    mutable std::vector<std::int64_t> jobIds;
};

// Job pages in the window framework's root, with the sections of a job written as JSON.
class JobPanelTest : public WindowFrameworkTest {
protected:
    static void SetUpTestSuite() { AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR)); }

    void SetUp() override {
        WindowFrameworkTest::SetUp();
        sl().registerLazySingleton<ItemStateControlCubit>(
            [] { return std::make_shared<ItemStateControlCubit>(); });
        DetailsWidgetStateManagerRegistry::registerStateManager<JobDetailsRootContainer>(
            jobPageManager_);
        DetailsWidgetStateManagerRegistry::registerStateManager<
            HealthAndSafetyDetailsRootContainer>(healthAndSafetyManager_);
        root_->resize(412, 860);
        context_->resize(root_->size());
    }

    // A job at Wellington's harbour with the sections of the JSON list.
    static JobModel jobWith(const char* sectionsJson = "[]", std::int64_t id = 41) {
        JobModel job;
        job.id = id;
        job.title = QStringLiteral("Inspect harbour pump station");
        job.lat = -41.28;
        job.long_ = 174.77;
        for (const Json& section : Json::parse(sectionsJson)) {
            job.sections.push_back(OutputDefinitionSection::fromJson(section));
        }
        return job;
    }

    static inline const char* const kCurrentLocations =
        R"({"type":"FeatureCollection","features":[]})";
    static inline const char* const kHistoricLocations =
        R"([{"date":"2024-03-01T10:00:00Z","locationsIDs":[1]}])";

    // "Kind:label[box kinds]" for each section, in order.
    static QStringList describe(const JobDetailsRootContainer::SectionList& sections);
    static QString kindOf(const IInfoSection& section);
    static QString kindOf(const ISectionBox& box);
    // The row kind (and the value kind of a free row), the name and the value's text.
    static QString describe(const IElementContent& row);

    // The one row an item of the JSON makes.
    static std::shared_ptr<IElementContent> rowOf(const char* itemJson, JobModel& job) {
        Item item = Item::fromJson(Json::parse(itemJson));
        return JobDetailsRootContainer::processItem(item, job);
    }

    // A page initialised for the drawer as a feature opens it.
    std::shared_ptr<JobDetailsRootContainer> openJobPage(JobModel job,
                                                         std::optional<ScreenName> screenName) {
        auto page = std::make_shared<JobDetailsRootContainer>(std::move(job));
        page->initRootContainer(context_, new DefaultCloseButton(ICloseButton::OnPressed()),
                                drawer_, {}, screenName);
        return page;
    }

    // Shows a built view in the context, laid out at the context's width.
    QWidget* column(QWidget* view) {
        view->setParent(context_);
        view->setGeometry(0, 0, context_->width(), view->sizeHint().height());
        view->show();
        settle();
        return view;
    }

    // Each action button's label, or its kind for a stand-in.
    static QStringList buttonLabels(const RootContainer& page);
    static QString labelOf(QWidget* button);

    std::shared_ptr<IDetailsWidgetStateManager> jobPageManager_ =
        std::make_shared<IDetailsWidgetStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> healthAndSafetyManager_ =
        std::make_shared<IDetailsWidgetStateManager>();
    std::shared_ptr<DrawerWidget> drawer_ = std::make_shared<DrawerWidget>();
    std::shared_ptr<WindowWidget> window_ = std::make_shared<WindowWidget>();
};

}  // namespace tarnwell::testing
