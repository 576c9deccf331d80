/*
 * Shows the adhoc job modal inside a host window and lets tests watch what it asks of its
 * surroundings. A test usually fills the notifier through startFromPlusButton and then calls
 * openModal, which makes the host window if there is none. The modal and the host share one
 * creation cubit, built on the base fixture's services. Property selections and visits to the pin
 * screen are just recorded. The host owns the widgets, so it is destroyed before the base fixture
 * is taken down.
 */
#pragma once

#include <QCoreApplication>
#include <QTest>
#include <memory>
#include <vector>

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/theme/app_fonts.h"
#include "features/adhoc_job/presentation/notifier/adhoc_job_parameter_notifier.h"
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"
#include "features/job/presentation/widgets/create_adhoc_job_modal.h"
#include "features/job/services/adhoc_job_fixture.h"
#include "features/property/presentation/cubit/i_property_selector.h"

namespace tarnwell::testing {

// Notes the ids in the order they are asked for. The coroutine awaits nothing, so an id is in the
// list as soon as the call returns.
class RecordingPropertySelector final : public IPropertySelector {
public:
    QCoro::Task<void> selectPropertyById(std::int64_t propertyId) override {
        selected.push_back(propertyId);
        co_return;
    }
    std::vector<std::int64_t> selected;
};

// The "New Job" modal over a window of a device's size that provides the shared creation, on
// the real services.
class AdhocJobModalTest : public AdhocJobTest {
protected:
    static constexpr QSize kPhone{412, 860};
    static constexpr QSize kTabletPortrait{800, 1280};
    static constexpr QSize kTabletLandscape{1280, 800};

    void SetUp() override {
        AdhocJobTest::SetUp();
        // A static initialiser, so the fonts are loaded once per process and not again for each
        // test.
        static const bool fontsLoaded = [] {
            AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
            return true;
        }();
        static_cast<void>(fontsLoaded);
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        storeAdhocJobForm(kSiteVisit, QStringLiteral("Site visit"));
        storeAdhocJobForm(kTreeReport, QStringLiteral("Tree report"));
    }
    void TearDown() override {
        // Deletes the modal too, as a child of the host, while the services and the asset folder
        // it may use are still in place.
        host_.reset();
        AppAssets::setFolder(QString());
        AdhocJobTest::TearDown();
    }

    void showHost(QSize size) {
        host_ = std::make_unique<QWidget>();
        host_->resize(size);
        // Owned by the host through its parent, so it needs no delete. The cubit is provided
        // before the window is shown.
        auto* blocs = new TopLevelBlocs(host_.get());
        blocs->provide<CreateAdhocJobCubit>(cubit_);
        host_->show();
        settle();
    }
    CreateAdhocJobModal* openModal(std::vector<AdhocFormModel> definitions, QSize size = kPhone) {
        // An existing host is reused, and then the size argument has no effect; call showHost
        // first to choose another size.
        if (!host_) {
            showHost(size);
        }
        CreateAdhocJobModal::Collaborators collaborators{notifier_, cubit_, properties_, [this] {
                                                             ++pinScreenVisits_;
                                                         }};
        // The host owns the modal, so the returned pointer must not be used once the host is gone.
        auto* modal =
            new CreateAdhocJobModal(std::move(collaborators), std::move(definitions), host_.get());
        modal->show();
        settle();
        return modal;
    }
    std::vector<AdhocFormModel> bothForms() const {
        return {adhocJobForm(kSiteVisit, "Site visit"), adhocJobForm(kTreeReport, "Tree report")};
    }
    // What the plus button leaves in the notifier, pinned or not.
    void startFromPlusButton(bool pinned) {
        // Clearing leaves the job parameters in place, so they are replaced explicitly below.
        notifier_->clearAll();
        AdhocJobParams params = plusButtonParams();
        if (!pinned) {
            params.latitude.reset();
            params.longitude.reset();
        }
        notifier_->setAdhocJobParams(params);
        notifier_->setCreationMethod(AdhocJobCreationMethod::MAP_SCREEN_PLUS_BUTTON);
        // The coordinates are dereferenced only here, because the unpinned case has just emptied
        // them.
        if (pinned) {
            notifier_->setPinnedLocation(*params.latitude, *params.longitude);
        }
    }

    std::shared_ptr<CreateAdhocJobCubit> cubit_ =
        std::make_shared<CreateAdhocJobCubit>(adhocJobs_, formService_);
    std::shared_ptr<AdhocJobParameterNotifier> notifier_ =
        std::make_shared<AdhocJobParameterNotifier>();
    std::shared_ptr<RecordingPropertySelector> properties_ =
        std::make_shared<RecordingPropertySelector>();
    int pinScreenVisits_ = 0;
    std::unique_ptr<QWidget> host_;
};

}  // namespace tarnwell::testing
