#pragma once

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;

namespace tarnwell {

class FigmaRoundButtonLarge;
class FormDemoBloc;
class ForceSyncOrvaleServerWidget;
class MockCrashSyncNotifier;

// The test options of test builds, under their heading in one bordered box: the choice of a
// demonstration form and the button that opens it on the demo page, the force-sync button, and
// the switch that makes the property download fail. The notifier outlives the section. The demo
// state holder is the section's own, provided to the views of the choice.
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
    // Null when the locator holds no demo state holder.
    const std::shared_ptr<FormDemoBloc>& formDemoBloc() const { return formDemo_; }

signals:
    // "Form Demo" was pressed for the chosen form.
    void formDemoRequested(const QString& name);

private:
    QWidget* buildFormDemoChoice(QWidget* box);
    void showFormDemoState();
    void showMockSwitch();

    std::shared_ptr<MockCrashSyncNotifier> mockCrash_;
    std::shared_ptr<FormDemoBloc> formDemo_;
    QWidget* formDemoChoice_ = nullptr;
    QComboBox* option_;
    FigmaRoundButtonLarge* button_;
    ForceSyncOrvaleServerWidget* forceSync_;
    QCheckBox* mockCheckbox_;
};

}  // namespace tarnwell
