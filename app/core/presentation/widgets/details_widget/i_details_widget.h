#pragma once

#include <QCoroTask>
#include <functional>
#include <memory>

#include "core/presentation/widgets/root_container/root_container_type.h"
#include "core/presentation/widgets/window/data_stack.h"
#include "details_widget_type.h"

class QWidget;

namespace tarnwell {

class RootContainer;

// A details host: the drawer or the side window in which features show a record's page. The
// host is a long-lived object kept by the screen that shows details; its views show whatever
// page it holds.
class IDetailsWidget {
public:
    // Asked before a checked close; anything but true keeps the page open.
    using DetailsWidgetOnClose =
        std::function<QCoro::Task<bool>(QWidget* context, std::shared_ptr<IDetailsWidget> host)>;

    virtual ~IDetailsWidget() = default;

    virtual DetailsWidgetType detailsWidgetType() const = 0;
    // Empty until a page is loaded.
    virtual std::shared_ptr<RootContainer> rootContainer() const = 0;
    virtual const DetailsWidgetOnClose& detailsWidgetOnClose() const = 0;

    [[nodiscard]] virtual QCoro::Task<bool> loadContent(
        std::shared_ptr<RootContainer> page, QWidget* context,
        bool maintainSingleActiveDetailsWidgetStateManager = true) = 0;
    [[nodiscard]] virtual QCoro::Task<bool> closeWithTypeChecking(
        QWidget* context, RootContainerType type,
        bool canUpdateDetailsWidgetStateManager = true) = 0;
    virtual void closeWithoutTypeChecking(QWidget* context) = 0;
    [[nodiscard]] virtual QCoro::Task<bool> backToLoadPreviousContent(
        std::shared_ptr<RootContainer> page, QWidget* context) = 0;

    // The side window on a tablet in landscape, the drawer otherwise.
    static DetailsWidgetType getDetailsWidgetType(const QWidget* context);

    // Pages the back button can return to.
    static DataStack<std::shared_ptr<RootContainer>>& backableRootContainerStack();
    // Pages opened, read again when the screen rotates.
    static DataStack<std::shared_ptr<RootContainer>>& visitedRootContainerStack();
    // Removes the top page of both stacks; an empty stack stays empty.
    static void popBackableAndVisistedRootContainer();
    static void clearAllRootContainerStack();
};

}  // namespace tarnwell
