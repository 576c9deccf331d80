#pragma once

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;

namespace tarnwell {

class FigmaRoundButtonLarge;
class ForceSyncOrvaleServerWidget;
class MockCrashSyncNotifier;

// The test options of test builds, under their heading in one bordered box: the choice of a
// demonstration form and the button that asks for it, the force-sync button, and the switch
// that makes the property download fail. The notifier outlives the section.
class TestOptionSection : public QWidget {
    Q_OBJECT
public:
    static inline const QString kMockPropertyDataDownloadError =
        QStringLiteral("Mock Property Data Download Error");

    explicit TestOptionSection(std::shared_ptr<MockCrashSyncNotifier> mockCrash,
                               QWidget* parent = nullptr);

    QComboBox* formDemoOption() const { return option_; }
    FigmaRoundButtonLarge* formDemoButton() const { return button_; }
    ForceSyncOrvaleServerWidget* forceSync() const { return forceSync_; }
    QCheckBox* mockPropertyDataDownloadError() const { return mockCheckbox_; }

signals:
    // "Form Demo" was pressed for the chosen form.
    void formDemoRequested(const QString& name);

private:
    void showMockSwitch();

    std::shared_ptr<MockCrashSyncNotifier> mockCrash_;
    QComboBox* option_;
    FigmaRoundButtonLarge* button_;
    ForceSyncOrvaleServerWidget* forceSync_;
    QCheckBox* mockCheckbox_;
};

}  // namespace tarnwell
