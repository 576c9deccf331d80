#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "core/presentation/utils/page_switcher.h"
#include "device_types.h"

namespace tarnwell {

// The base of the Device<Name> screens: it builds its content when it is first shown, and
// builds it again whenever the window's device class changes, as the screens were built anew
// on every change of the view's metrics.
class DeviceClassView : public QWidget {
    Q_OBJECT
public:
    explicit DeviceClassView(QWidget* parent = nullptr);

    QWidget* content() const { return pages_.current(); }
    // How many times the content has been built.
    int buildCount() const { return buildCount_; }

protected:
    // The content for the window as it is now, usually DeviceManager::getDeviceWidget(...).
    // Builds only: what a screen does on each build (analytics) goes in contentBuilt().
    virtual QWidget* build() = 0;
    // After each build of the content, the first one included.
    virtual void contentBuilt() {}

    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void onWindowResized();

    PageSwitcher pages_;
    std::optional<DeviceTypes> builtFor_;
    int buildCount_ = 0;
};

}  // namespace tarnwell
