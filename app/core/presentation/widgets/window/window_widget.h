#pragma once

#include <QString>
#include <optional>

#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "window_widget_type.h"

namespace tarnwell {

// The side window host of a tablet in landscape. Loading a page stores it here and opens the
// windows; the host's views (WindowWidgetView) show it as the window state says. Always made
// with std::make_shared: an awaited close keeps the host alive through its own reference.
class WindowWidget : public IDetailsWidget, public std::enable_shared_from_this<WindowWidget> {
public:
    static constexpr const char* kCloneWidgetKey = "clone-widget-key";

    explicit WindowWidget(WindowWidgetType windowWidgetType = WindowWidgetType::normalWindow,
                          DetailsWidgetOnClose detailsWidgetOnClose = {});

    DetailsWidgetType detailsWidgetType() const override { return DetailsWidgetType::window; }
    std::shared_ptr<RootContainer> rootContainer() const override { return rootContainer_; }
    const DetailsWidgetOnClose& detailsWidgetOnClose() const override {
        return detailsWidgetOnClose_;
    }
    WindowWidgetType windowWidgetType() const { return windowWidgetType_; }
    // Set only on a clone, so that views tell the copy from the original.
    const std::optional<QString>& viewKey() const { return viewKey_; }

    [[nodiscard]] QCoro::Task<bool> loadContent(
        std::shared_ptr<RootContainer> page, QWidget* context,
        bool maintainSingleActiveDetailsWidgetStateManager = true) override;
    [[nodiscard]] QCoro::Task<bool> closeWithTypeChecking(
        QWidget* context, RootContainerType type,
        bool canUpdateDetailsWidgetStateManager = true) override;
    void closeWithoutTypeChecking(QWidget* context) override;
    [[nodiscard]] QCoro::Task<bool> backToLoadPreviousContent(std::shared_ptr<RootContainer> page,
                                                              QWidget* context) override;

    // Holds the page without showing it or touching any manager, as the split screen's
    // rebuild hands its panels the pages of the page stacks.
    void setRootContainer(std::shared_ptr<RootContainer> page) { rootContainer_ = std::move(page); }
    // For a host made without one, by a screen that gives every host it shows its own.
    void setDetailsWidgetOnClose(DetailsWidgetOnClose onClose) {
        detailsWidgetOnClose_ = std::move(onClose);
    }

    // Shows a page that moved here from the drawer when the tablet turned to landscape.
    bool handleWindowViewOnTabletRotation(std::shared_ptr<RootContainer> page, QWidget* context);

    // A new host of the same kind and close callback, holding a clone of the page.
    std::shared_ptr<WindowWidget> clone() const;

private:
    void showPage(std::shared_ptr<RootContainer> page, QWidget* context, bool singleActive);
    // The context to reach the window state through once a close callback has run: the home
    // screen's scaffold, since the callback may have removed the caller's view.
    static QWidget* contextAfterCallback(QWidget* callerContext);

    WindowWidgetType windowWidgetType_;
    DetailsWidgetOnClose detailsWidgetOnClose_;
    std::shared_ptr<RootContainer> rootContainer_;
    std::optional<QString> viewKey_;
};

}  // namespace tarnwell
