#include "device_class_view.h"

#include <QVBoxLayout>

#include "core/presentation/screens/view_builder.h"
#include "device_manager.h"
#include "window_resize_watcher.h"

namespace tarnwell {

DeviceClassView::DeviceClassView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(new WindowResizeWatcher(this), &WindowResizeWatcher::windowResized, this,
            &DeviceClassView::onWindowResized);
}

void DeviceClassView::showEvent(QShowEvent* event) {
    if (!builtFor_) {
        rebuild();
    }
    QWidget::showEvent(event);
}

void DeviceClassView::onWindowResized() {
    if (builtFor_ && *builtFor_ != DeviceManager::getDeviceType(this)) {
        rebuild();
    }
}

void DeviceClassView::rebuild() {
    builtFor_ = DeviceManager::getDeviceType(this);
    QWidget* next = ViewBuilder::build([this] { return build(); });
    if (content_) {
        layout()->removeWidget(content_);
        content_->hide();
        content_->deleteLater();
    }
    content_ = next;
    layout()->addWidget(content_);
    ++buildCount_;
}

}  // namespace tarnwell
