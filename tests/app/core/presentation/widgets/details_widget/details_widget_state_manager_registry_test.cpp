/*
 * Tests the registry that maps page types to state managers and keeps at most one manager active
 * when content loads. The registry is reached through static calls, so its contents outlive a test
 * and both fixtures reset it before and after each one. The first fixture uses two plain managers
 * to check lookup and the window and drawer flags. The second registers eight concrete kinds in a
 * shuffled order to check equality, the fixed order of the list, and that loading one kind
 * deactivates the others.
 */
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"

#include <gtest/gtest.h>

#include "core/presentation/widgets/details_widget/enterprise_job_details_state_manager.h"
#include "core/presentation/widgets/details_widget/form_details_state_manager.h"
#include "core/presentation/widgets/details_widget/health_and_safety_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/details_widget/i_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/job_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/location_details_state_manager.h"
#include "core/presentation/widgets/details_widget/map_layer_selection_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/property_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/register_details_state_manager.h"
#include "core/presentation/widgets/details_widget/unsupported_operation_error.h"
#include "core/presentation/widgets/support/test_pages.h"
#include "core/presentation/widgets/window/window_widget.h"

namespace tarnwell {
namespace {

using testing::FormPage;
using testing::JobPage;
using testing::UnmanagedPage;

// A drawer host as far as the registry sees one.
class FakeDrawerHost final : public IDetailsWidget {
public:
    // The one answer that matters here: an update made with this host sets the manager's drawer
    // flag, while one made with a WindowWidget sets the window flag.
    DetailsWidgetType detailsWidgetType() const override { return DetailsWidgetType::drawer; }
    std::shared_ptr<RootContainer> rootContainer() const override { return nullptr; }
    const DetailsWidgetOnClose& detailsWidgetOnClose() const override { return onClose_; }
    [[nodiscard]] QCoro::Task<bool> loadContent(std::shared_ptr<RootContainer>, QWidget*,
                                                bool) override {
        // co_return makes the body a coroutine, which the Task return type needs; a plain return
        // of true would not compile.
        co_return true;
    }
    [[nodiscard]] QCoro::Task<bool> closeWithTypeChecking(QWidget*, RootContainerType,
                                                          bool) override {
        co_return true;
    }
    void closeWithoutTypeChecking(QWidget*) override {}
    [[nodiscard]] QCoro::Task<bool> backToLoadPreviousContent(std::shared_ptr<RootContainer>,
                                                              QWidget*) override {
        co_return true;
    }

private:
    DetailsWidgetOnClose onClose_;
};

class DetailsWidgetStateManagerRegistryTest : public ::testing::Test {
protected:
    using Registry = DetailsWidgetStateManagerRegistry;

    // The reset comes first so that managers registered by an earlier test cannot be found or
    // counted here.
    void SetUp() override {
        Registry::reset();
        Registry::registerStateManager<JobPage>(job_);
        Registry::registerStateManager<FormPage>(form_);
    }
    void TearDown() override { Registry::reset(); }

    std::shared_ptr<IDetailsWidgetStateManager> job_ =
        std::make_shared<IDetailsWidgetStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> form_ =
        std::make_shared<IDetailsWidgetStateManager>();
};

// Lookup goes by page type, so the static type key and the type reported by a page instance must
// lead to the same manager.
TEST_F(DetailsWidgetStateManagerRegistryTest, FindsTheManagerOfAPageTypeOrNamesTheMissingOne) {
    EXPECT_EQ(Registry::getByRootContainerType(RootContainerType::of<JobPage>()), job_);
    const JobPage page(QStringLiteral("Job 7"));
    EXPECT_EQ(Registry::getByRootContainerType(page.type()), job_);
    try {
        Registry::getByRootContainerType(RootContainerType::of<UnmanagedPage>());
        // Reached only if the lookup did not throw, so a lookup that returns quietly fails the
        // test too.
        FAIL() << "no error";
    } catch (const UnsupportedOperationError& error) {
        // The text is compared in full, so the type's printed name and the wording around it are
        // both fixed.
        EXPECT_STREQ(error.what(), "No constructor found for UnmanagedPage.");
    }
}

TEST_F(DetailsWidgetStateManagerRegistryTest, OneManagerIsActiveForTheKindOfItsHost) {
    const WindowWidget window;
    const FakeDrawerHost drawer;
    // Set on the manager itself, not through the registry, so the two queries below must read the
    // managers' own flags.
    form_->openWindowStateUpdate();
    EXPECT_TRUE(Registry::isAnyWindowActive());
    EXPECT_FALSE(Registry::isAnyDrawerActive());

    // Activating job_ for a drawer has to do two things: clear the window flag form_ held, and set
    // only the drawer flag on job_.
    Registry::maintainSingleActiveDetailsWidgetStateManagerUpdate(*job_, drawer);
    EXPECT_TRUE(job_->isDrawerActive());
    EXPECT_FALSE(job_->isWindowActive());
    EXPECT_FALSE(form_->isWindowActive() || form_->isDrawerActive());
    EXPECT_FALSE(Registry::isAnyWindowActive());
    EXPECT_TRUE(Registry::isAnyDrawerActive());

    // The same manager moves to another kind of host. Its old drawer flag must go, or both queries
    // would answer true at once.
    Registry::maintainSingleActiveDetailsWidgetStateManagerUpdate(*job_, window);
    EXPECT_TRUE(job_->isWindowActive());
    EXPECT_FALSE(job_->isDrawerActive());
    EXPECT_TRUE(Registry::isAnyWindowActive());
    EXPECT_FALSE(Registry::isAnyDrawerActive());

    // Now job_ is active in a window and form_ in a drawer, so the call below has one flag of each
    // sort to clear.
    form_->openDrawerStateUpdate();
    Registry::inactiveAllDetailsWidgetStateManager();
    EXPECT_FALSE(Registry::isAnyWindowActive() || Registry::isAnyDrawerActive());
}

// Eight page types of the test's own, one per manager kind.
template <int N>
class KindPage final : public testing::TitledPage<KindPage<N>> {
public:
    using testing::TitledPage<KindPage<N>>::TitledPage;
};

// The eight kinds, registered in an order of their own.
class EightManagerKindsTest : public ::testing::Test {
protected:
    using Registry = DetailsWidgetStateManagerRegistry;

    // The registration order differs from inTableOrder() on purpose: a list that merely followed
    // registration would start with enterpriseJob_ instead of job_ and fail the order test.
    void SetUp() override {
        Registry::reset();
        Registry::registerStateManager<KindPage<7>>(enterpriseJob_);
        Registry::registerStateManager<KindPage<4>>(form_);
        Registry::registerStateManager<KindPage<0>>(job_);
        Registry::registerStateManager<KindPage<6>>(register_);
        Registry::registerStateManager<KindPage<2>>(property_);
        Registry::registerStateManager<KindPage<5>>(location_);
        Registry::registerStateManager<KindPage<1>>(healthAndSafety_);
        Registry::registerStateManager<KindPage<3>>(layers_);
    }
    void TearDown() override { Registry::reset(); }

    // The order the registry's list must have, whatever the order of registration. Positions count
    // from 0, so location_ is at 5; a test below relies on that index.
    std::vector<std::shared_ptr<IDetailsWidgetStateManager>> inTableOrder() const {
        return {job_,  healthAndSafety_, property_, layers_,
                form_, location_,        register_, enterpriseJob_};
    }

    std::shared_ptr<IDetailsWidgetStateManager> job_ =
        std::make_shared<JobDetailsWidgetStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> healthAndSafety_ =
        std::make_shared<HealthAndSafetyDetailsWidgetStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> property_ =
        std::make_shared<PropertyDetailsWidgetStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> layers_ =
        std::make_shared<MapLayerSelectionDetailsWidgetStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> form_ = std::make_shared<FormDetailsStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> location_ =
        std::make_shared<LocationDetailsStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> register_ =
        std::make_shared<RegisterDetailsStateManager>();
    std::shared_ptr<IDetailsWidgetStateManager> enterpriseJob_ =
        std::make_shared<EnterpriseJobDetailsStateManager>();
};

// Equality is by value: two managers are equal when both their kind and their flags agree, even if
// they are different objects.
TEST_F(EightManagerKindsTest, ManagersCompareByKindAndFlags) {
    const std::vector<std::shared_ptr<IDetailsWidgetStateManager>> managers = inTableOrder();
    for (std::size_t one = 0; one < managers.size(); ++one) {
        for (std::size_t other = 0; other < managers.size(); ++other) {
            // All 64 pairs are compared, so each manager must equal itself and differ from the
            // other seven. The indexes in the message name the failing pair.
            EXPECT_EQ(*managers[one] == *managers[other], one == other) << one << " " << other;
        }
    }
    // Neither manager has been opened yet, so the kinds and the flags agree until the window flag
    // is set below.
    JobDetailsWidgetStateManager fresh;
    EXPECT_EQ(fresh, *job_) << "a new manager of the same kind";
    fresh.openWindowStateUpdate();
    EXPECT_FALSE(fresh == *job_) << "the same kind with other flags";
}

TEST_F(EightManagerKindsTest, AFreshProcessHasNoneActiveAndWalksThemInTheFixedOrder) {
    EXPECT_FALSE(Registry::isAnyDrawerActive());
    EXPECT_FALSE(Registry::isAnyWindowActive());
    for (const std::shared_ptr<IDetailsWidgetStateManager>& manager : inTableOrder()) {
        EXPECT_TRUE(manager->isDetailsWidgetInactive());
    }
    // The vectors hold shared pointers, so this compares the identity of the managers as well as
    // their order, not the value equality tested above.
    EXPECT_EQ(Registry::detailsWidgetStateManagerList(), inTableOrder());

    // Another kind goes after the eight; a second registration of a type replaces the first.
    auto other = std::make_shared<IDetailsWidgetStateManager>();
    // JobPage is not one of the eight page types, and the plain base manager is none of the eight
    // kinds, so this entry must land at the end.
    Registry::registerStateManager<JobPage>(other);
    auto replacement = std::make_shared<LocationDetailsStateManager>();
    // KindPage<5> already has location_, so the list must keep its length for this call and show
    // the new manager in the same place.
    Registry::registerStateManager<KindPage<5>>(replacement);
    std::vector<std::shared_ptr<IDetailsWidgetStateManager>> expected = inTableOrder();
    expected[5] = replacement;
    expected.push_back(other);
    EXPECT_EQ(Registry::detailsWidgetStateManagerList(), expected);
}

TEST_F(EightManagerKindsTest, InAWindowOnlyTheLastLoadedKindStaysActive) {
    const WindowWidget window;
    const FakeDrawerHost drawer;
    Registry::maintainSingleActiveDetailsWidgetStateManagerUpdate(*job_, window);
    // Opened directly, so two managers are active before the next update: job_ in a window and
    // layers_ in a drawer. Loading property_ must clear both, whichever flag they hold.
    layers_->openDrawerStateUpdate();
    Registry::maintainSingleActiveDetailsWidgetStateManagerUpdate(*property_, window);
    for (const std::shared_ptr<IDetailsWidgetStateManager>& manager : inTableOrder()) {
        // Compares pointers, so the window flag is expected on property_ and on none of the other
        // seven.
        EXPECT_EQ(manager->isWindowActive(), manager == property_);
        EXPECT_FALSE(manager->isDrawerActive());
    }
    Registry::maintainSingleActiveDetailsWidgetStateManagerUpdate(*property_, drawer);
    EXPECT_TRUE(property_->isDrawerActive());
    EXPECT_FALSE(Registry::isAnyWindowActive());
}

}  // namespace
}  // namespace tarnwell
