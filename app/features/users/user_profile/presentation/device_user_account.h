#pragma once

#include <QWidget>

class QHBoxLayout;

namespace tarnwell {

// The account tab: who is signed in, the registration's ERP instance and support code, the
// version and build, in test builds the test options, and the two links along the bottom above
// the tab's app menu bar. Built from the stored registration context each time it is shown.
class DeviceUserAccount : public QWidget {
    Q_OBJECT
public:
    explicit DeviceUserAccount(QWidget* appMenuBar, QWidget* parent = nullptr);

    // Rows are closer together in test builds.
    static int rowSpacing();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildBody();
    QWidget* buildLinks();

    QHBoxLayout* links_ = nullptr;
};

}  // namespace tarnwell
