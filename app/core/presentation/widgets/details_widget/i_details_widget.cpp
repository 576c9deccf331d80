#include "i_details_widget.h"

#include "core/presentation/device/device_manager.h"
#include "core/presentation/widgets/root_container/root_container.h"

namespace tarnwell {

DetailsWidgetType IDetailsWidget::getDetailsWidgetType(const QWidget* context) {
    return DeviceManager::isTabletLandscape(context) ? DetailsWidgetType::window
                                                     : DetailsWidgetType::drawer;
}

DataStack<std::shared_ptr<RootContainer>>& IDetailsWidget::backableRootContainerStack() {
    static DataStack<std::shared_ptr<RootContainer>> stack;
    return stack;
}

DataStack<std::shared_ptr<RootContainer>>& IDetailsWidget::visitedRootContainerStack() {
    static DataStack<std::shared_ptr<RootContainer>> stack;
    return stack;
}

void IDetailsWidget::popBackableAndVisistedRootContainer() {
    for (DataStack<std::shared_ptr<RootContainer>>* stack :
         {&backableRootContainerStack(), &visitedRootContainerStack()}) {
        if (stack->isNotEmpty()) {
            stack->pop();
        }
    }
}

void IDetailsWidget::clearAllRootContainerStack() {
    backableRootContainerStack().clear();
    visitedRootContainerStack().clear();
}

}  // namespace tarnwell
