/*
 * Runs a close button's callback on a press and makes the callback that closes a details host.
 * That callback holds the host weakly and locks it at each press, so a button kept by the host
 * does not keep the host alive in turn.
 */
#include "i_close_button.h"

#include <QHBoxLayout>

#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"

namespace tarnwell {

ICloseButton::ICloseButton(OnPressed onPressed, QWidget* parent)
    : QWidget(parent), onPressed_(std::move(onPressed)) {
    setObjectName(QStringLiteral("closeButton"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The row starts empty; a derived button adds its own icon to it.
    layout->setSpacing(0);
}

ICloseButton::OnPressed ICloseButton::closingWithTypeChecking(
    const std::shared_ptr<IDetailsWidget>& host, RootContainerType type) {
    return [weakHost = std::weak_ptr<IDetailsWidget>(host), type](QWidget* context) {
        if (const std::shared_ptr<IDetailsWidget> shown = weakHost.lock()) {
            runDetached(context, shown->closeWithTypeChecking(context, type), [](bool) {});
        }
    };
}

void ICloseButton::press() {
    if (onPressed_) {
        onPressed_(this);
    }
}

}  // namespace tarnwell
