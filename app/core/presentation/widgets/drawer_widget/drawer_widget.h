#pragma once

#include <optional>
#include "core/presentation/widgets/details_widget/i_details_widget.h"

#include "drawer_event.h"
#include "drawer_state.h"
#include "drawer_view.h"

namespace tarnwell {

// The bottom drawer host of phones and of tablets in portrait. Loading a page stores it here and
// moves the application's one DrawerBloc; the host's views (DrawerWidgetView) show the page as
// that holder's state says. Always made with std::make_shared: an awaited close keeps the host
// alive through its own reference. A close keeps the page, so a later rotation can show it.
class DrawerWidget : public IDetailsWidget, public std::enable_shared_from_this<DrawerWidget> {
public:
    static constexpr double collapsedSize = 0.1;
    static constexpr double defaultSize = 0.4;
    static constexpr double expandedSize = 1.0;

    explicit DrawerWidget(std::shared_ptr<RootContainer> rootContainer = {},
                          DetailsWidgetOnClose detailsWidgetOnClose = {});

    DetailsWidgetType detailsWidgetType() const override { return DetailsWidgetType::drawer; }
    std::shared_ptr<RootContainer> rootContainer() const override { return rootContainer_; }
    const DetailsWidgetOnClose& detailsWidgetOnClose() const override {
        return detailsWidgetOnClose_;
    }

    // Loads into the default view.
    [[nodiscard]] QCoro::Task<bool> loadContent(
        std::shared_ptr<RootContainer> page, QWidget* context,
        bool maintainSingleActiveDetailsWidgetStateManager = true) override;
    // Throws the registry's UnsupportedOperationError, before changing anything, for a page type
    // without a manager.
    [[nodiscard]] QCoro::Task<bool> loadContent(std::shared_ptr<RootContainer> page,
                                                QWidget* context,
                                                bool maintainSingleActiveDetailsWidgetStateManager,
                                                DrawerView targetDrawerView);
    // Completes false, changing nothing, when no page is held, the type's manager is not
    // drawer-active, or the close callback says anything but true (or throws).
    [[nodiscard]] QCoro::Task<bool> closeWithTypeChecking(
        QWidget* context, RootContainerType type,
        bool canUpdateDetailsWidgetStateManager = true) override;
    void closeWithoutTypeChecking(QWidget* context) override;
    // Reloads in the view the drawer is in: collapsed and expanded stay, all else is default.
    [[nodiscard]] QCoro::Task<bool> backToLoadPreviousContent(std::shared_ptr<RootContainer> page,
                                                              QWidget* context) override;

    // Holds the page without showing it or touching any manager, as the job list does before
    // each build with the last page visited.
    void setRootContainer(std::shared_ptr<RootContainer> page) { rootContainer_ = std::move(page); }
    // For a host made without one, by a screen that gives every host it shows its own.
    void setDetailsWidgetOnClose(DetailsWidgetOnClose onClose) {
        detailsWidgetOnClose_ = std::move(onClose);
    }

    // Shows a page that moved here from the window when the tablet turned to portrait.
    void handleDrawerViewOnTabletRotation(std::shared_ptr<RootContainer> page, QWidget* context);
    // Lowers the drawer to its collapsed strip.
    void collapsedDrawerDefault(QWidget* context);

    // The state last shown by any drawer; the initial state until the first.
    static DrawerState currentDrawerState() { return currentDrawerState_; }
    static void setCurrentDrawerState(DrawerState state) { currentDrawerState_ = state; }

    // The event of a sheet that came to rest at this size, rounded to three decimals first:
    // nothing for a size other than the three, nor for full height while the drawer closes.
    static std::optional<DrawerEvent> eventForScrollEnd(double sheetSize);

private:
    void takePage(std::shared_ptr<RootContainer> page, bool singleActive);
    static void openDefaultView(QWidget* context);
    static void openExpandedView(QWidget* context);

    static inline DrawerState currentDrawerState_ = DrawerInitialState();

    std::shared_ptr<RootContainer> rootContainer_;
    DetailsWidgetOnClose detailsWidgetOnClose_;
};

}  // namespace tarnwell
