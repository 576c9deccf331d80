#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "device_types.h"

namespace tarnwell {

// The base of the Device<Name> screens: it builds its content when it is first shown, and
// builds it again whenever the window's device class changes, as the screens were built anew
// on every change of the view's metrics.
class DeviceClassView : public QWidget {
    Q_OBJECT
public:
    explicit DeviceClassView(QWidget* parent = nullptr);

    QWidget* content() const { return content_; }
    // How many times the content has been built.
    int buildCount() const { return buildCount_; }

protected:
    // The content for the window as it is now, usually DeviceManager::getDeviceWidget(...).
    virtual QWidget* build() = 0;

    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void onWindowResized();

    QPointer<QWidget> content_;
    std::optional<DeviceTypes> builtFor_;
    int buildCount_ = 0;
};

}  // namespace tarnwell
