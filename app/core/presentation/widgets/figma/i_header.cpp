/*
 * Takes a host back to the page on top of the back stack and decides when a header may offer that.
 * A press runs from backToPreviousPage to loadPreviousPage, which peeks at the top page, builds it
 * again if the page asks for it, waits for the host to load it, and only then pops the stacks and
 * refreshes the header now shown. The stack and the flag for a return under way are static, so all
 * headers share them and one return runs at a time.
 */
#include "i_header.h"

#include <QDebug>
#include <QTimer>
#include <exception>

#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/utils/service_locator.h"
#include "default_close_button.h"
#include "drawer_title.h"
#include "i_close_button.h"

namespace tarnwell {

namespace {

// Marks a return under way for as long as it lives.
class ReturnInProgress {
public:
    explicit ReturnInProgress(bool& flag) : flag_(flag) { flag_ = true; }
    // Runs when the coroutine's locals are destroyed, so the flag is cleared after a co_return and
    // after an exception alike.
    ~ReturnInProgress() { flag_ = false; }
    // A copy would clear the flag at its own end, while the return was still under way.
    ReturnInProgress(const ReturnInProgress&) = delete;
    ReturnInProgress& operator=(const ReturnInProgress&) = delete;

private:
    bool& flag_;
};

// Turns a std::exception, thrown by the call itself or during the wait, into a logged false. The
// host and page come in by value so that the coroutine frame keeps them alive while it is
// suspended.
[[nodiscard]] QCoro::Task<bool> reloadSafely(std::shared_ptr<IDetailsWidget> host,
                                             std::shared_ptr<RootContainer> page,
                                             QPointer<QWidget> context) {
    try {
        QCoro::Task<bool> reloading = host->backToLoadPreviousContent(page, context.data());
        const bool loaded = co_await std::move(reloading);
        co_return loaded;
    } catch (const std::exception& error) {
        qWarning().noquote() << "Going back failed:" << error.what();
    }
    co_return false;
}

// Asks the host for its current page, since after a return the header on show can be a different
// one from the header that was pressed. A host without a page, or a header that is not an IHeader,
// is skipped.
void refreshHeaderOf(const std::shared_ptr<IDetailsWidget>& host) {
    const std::shared_ptr<RootContainer> shown = host->rootContainer();
    if (auto* header = shown ? qobject_cast<IHeader*>(shown->containerHeader()) : nullptr) {
        header->refresh();
    }
}

}  // namespace

IHeader::IHeader(DrawerTitle* title, ICloseButton* closeButton, std::weak_ptr<IDetailsWidget> host,
                 QWidget* parent)
    : QWidget(parent), title_(title), closeButton_(closeButton), detailsWidget_(std::move(host)) {
}

bool IHeader::canDisplayBackButton() const {
    const std::shared_ptr<IDetailsWidget> host = detailsWidget();
    return canDisplayBackButton(host.get());
}

bool IHeader::canDisplayBackButton(const IDetailsWidget* host) {
    if (dynamic_cast<const DrawerWidget*>(host) != nullptr) {
        return IDetailsWidget::backableRootContainerStack().length() >= 2;
    }
    // A null host fails both casts and so ends in false.
    const auto* window = dynamic_cast<const WindowWidget*>(host);
    if (window == nullptr || window->windowWidgetType() != WindowWidgetType::normalWindow) {
        return false;
    }
    return IDetailsWidget::backableRootContainerStack().length() >= 2;
}

void IHeader::backToPreviousPage() {
    const std::shared_ptr<IDetailsWidget> host = detailsWidget();
    if (!host || returning_) {
        return;
    }
    runDetached(this, loadPreviousPage(host, this), [](bool) {});
}

QCoro::Task<bool> IHeader::loadPreviousPage(std::shared_ptr<IDetailsWidget> host,
                                            QPointer<QWidget> context) {
    const std::optional<std::shared_ptr<RootContainer>> top =
        IDetailsWidget::backableRootContainerStack().peekIfAny();
    // An empty stack and a null page on top both stop here, before the flag is set. The flag is
    // tested here too because this method can be called without backToPreviousPage.
    if (returning_ || !top || !*top) {
        co_return false;
    }
    const std::shared_ptr<RootContainer> page = *top;
    // Fails here, before the page is touched, when the type has no manager.
    static_cast<void>(DetailsWidgetStateManagerRegistry::getByRootContainerType(page->type()));
    // Set before the first co_await, so a second press during the load already finds the flag up.
    const ReturnInProgress inProgress(returning_);
    if (page->isReinitialisedOnBack()) {
        auto* closeButton =
            new DefaultCloseButton(ICloseButton::closingWithTypeChecking(host, page->type()));
        page->initRootContainer(context.data(), closeButton, host, {}, page->currentScreenName());
    }
    const bool loaded = co_await reloadSafely(host, page, context);
    // The page was only peeked at, so after a failed load it is still on top and the return can be
    // tried again.
    if (!loaded) {
        co_return false;
    }
    sl().get<ActionableDetailsWidgetNotifier>()->actionDetailsWidget();
    IDetailsWidget::popBackableAndVisistedRootContainer();
    // Must follow the pop, so that the header counts the shortened stack: going from two pages to
    // one, canDisplayBackButton turns false.
    refreshHeaderOf(host);
    co_return true;
}

void IHeader::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
    // The stacks are often changed right after the page is shown.
    QTimer::singleShot(0, this, &IHeader::refresh);
}

}  // namespace tarnwell
