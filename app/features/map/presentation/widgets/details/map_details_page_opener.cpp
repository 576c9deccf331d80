/*
 * Prepares a page, then loads it into the host in a detached coroutine. The preparation is done
 * before open() returns; the loading may finish later.
 */
#include "map_details_page_opener.h"

#include <QPointer>
#include <QWidget>

#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/root_container/root_container.h"

namespace tarnwell {

namespace {

// All parameters are values because the coroutine can outlive the call to open(), where references
// would be left dangling.
QCoro::Task<void> loadMapDetailsPage(std::shared_ptr<IDetailsWidget> host,
                                     std::shared_ptr<RootContainer> page,
                                     QPointer<QWidget> context) {
    // The QPointer turns null when the widget is destroyed, so a vanished context ends the task
    // before the host is touched.
    if (!context) {
        co_return;
    }
    static_cast<void>(co_await host->loadContent(std::move(page), context.data()));
}

}  // namespace

void MapDetailsPageOpener::open(const std::shared_ptr<IDetailsWidget>& host,
                                std::shared_ptr<RootContainer> page,
                                ICloseButton::OnPressed onClose, QWidget* context) {
    if (host == nullptr || page == nullptr || context == nullptr) {
        return;
    }
    page->initRootContainer(context, new DefaultCloseButton(std::move(onClose)), host);
    runDetached(context, loadMapDetailsPage(host, std::move(page), QPointer<QWidget>(context)));
}

}  // namespace tarnwell
