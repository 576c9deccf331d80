/*
 * Builds a screen's content on the first show, since the virtual build() cannot run from the
 * constructor, and replaces it when a window resize crosses into the other device class.
 */
#include "device_class_view.h"

#include "core/presentation/screens/view_builder.h"
#include "device_manager.h"
#include "window_resize_watcher.h"

namespace tarnwell {

DeviceClassView::DeviceClassView(QWidget* parent) : QWidget(parent), pages_(this) {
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
    // Before the first show builtFor_ is empty, so resizes build nothing. Going from 600x800 to
    // 560x800 stays tablet and keeps the content.
    if (builtFor_ && *builtFor_ != DeviceManager::getDeviceType(this)) {
        rebuild();
    }
}

void DeviceClassView::rebuild() {
    builtFor_ = DeviceManager::getDeviceType(this);
    pages_.show(ViewBuilder::build([this] { return build(); }));
    ++buildCount_;
    contentBuilt();
}

}  // namespace tarnwell
