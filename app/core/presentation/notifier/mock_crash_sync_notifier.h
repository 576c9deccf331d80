#pragma once

#include <QObject>

namespace tarnwell {

// The test builds' switch that makes the property download fail with a mock error. It is not
// stored: every start of the application begins with it off.
class MockCrashSyncNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool mockPropertyDataDownloadError() const { return mockPropertyDataDownloadError_; }
    // Sets the switch and tells the listeners, also when the value stays the same.
    void setMockPropertyDataDownloadError(bool value);

signals:
    void changed();

private:
    bool mockPropertyDataDownloadError_ = false;
};

}  // namespace tarnwell
