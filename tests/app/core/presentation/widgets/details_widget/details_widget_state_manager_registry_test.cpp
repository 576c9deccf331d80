#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"

#include <gtest/gtest.h>

#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/details_widget/i_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/unsupported_operation_error.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/presentation/widgets/support/test_pages.h"

namespace tarnwell {
namespace {

using testing::FormPage;
using testing::JobPage;
using testing::UnmanagedPage;

// A drawer host as far as the registry sees one.
class FakeDrawerHost final : public IDetailsWidget {
public:
    DetailsWidgetType detailsWidgetType() const override { return DetailsWidgetType::drawer; }
    std::shared_ptr<RootContainer> rootContainer() const override { return nullptr; }
    const DetailsWidgetOnClose& detailsWidgetOnClose() const override { return onClose_; }
    [[nodiscard]] QCoro::Task<bool> loadContent(std::shared_ptr<RootContainer>, QWidget*,
                                                bool) override {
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

TEST_F(DetailsWidgetStateManagerRegistryTest, FindsTheManagerOfAPageTypeOrNamesTheMissingOne) {
    EXPECT_EQ(Registry::getByRootContainerType(RootContainerType::of<JobPage>()), job_);
    const JobPage page(QStringLiteral("Job 7"));
    EXPECT_EQ(Registry::getByRootContainerType(page.type()), job_);
    try {
        Registry::getByRootContainerType(RootContainerType::of<UnmanagedPage>());
        FAIL() << "no error";
    } catch (const UnsupportedOperationError& error) {
        EXPECT_STREQ(error.what(), "No constructor found for UnmanagedPage.");
    }
}

TEST_F(DetailsWidgetStateManagerRegistryTest, OneManagerIsActiveForTheKindOfItsHost) {
    const WindowWidget window;
    const FakeDrawerHost drawer;
    form_->openWindowStateUpdate();
    EXPECT_TRUE(Registry::isAnyWindowActive());
    EXPECT_FALSE(Registry::isAnyDrawerActive());

    Registry::maintainSingleActiveDetailsWidgetStateManagerUpdate(*job_, drawer);
    EXPECT_TRUE(job_->isDrawerActive());
    EXPECT_FALSE(job_->isWindowActive());
    EXPECT_FALSE(form_->isWindowActive() || form_->isDrawerActive());
    EXPECT_FALSE(Registry::isAnyWindowActive());
    EXPECT_TRUE(Registry::isAnyDrawerActive());

    Registry::maintainSingleActiveDetailsWidgetStateManagerUpdate(*job_, window);
    EXPECT_TRUE(job_->isWindowActive());
    EXPECT_FALSE(job_->isDrawerActive());
    EXPECT_TRUE(Registry::isAnyWindowActive());
    EXPECT_FALSE(Registry::isAnyDrawerActive());

    form_->openDrawerStateUpdate();
    Registry::inactiveAllDetailsWidgetStateManager();
    EXPECT_FALSE(Registry::isAnyWindowActive() || Registry::isAnyDrawerActive());
}

}  // namespace
}  // namespace tarnwell
