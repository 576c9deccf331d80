#pragma once

#include <QWidget>
#include <memory>

#include "features/onboarding_data_synchronisation/presentation/cubit/onboarding_data_synchronisation_cubit.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tarnwell {

class DataSynchronisationProgressBar;
class SyncingDataPercentageNumber;

// The first run's content page: title, text, the start button of the state, the progress bar
// with its percentage once a run started, and "Next" after a successful run.
class MobileOnboardingDataSynchronisationContent : public QWidget {
    Q_OBJECT
public:
    // Which start button the state shows.
    enum class Stage { active, clicked, success, failureDetected };

    explicit MobileOnboardingDataSynchronisationContent(
        std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent = nullptr);

    void refresh();
    static Stage stageFor(OnboardingDataSynchronisationState::Kind kind);

    Stage stage() const { return stage_; }
    QPushButton* startButton() const { return startButton_; }
    DataSynchronisationProgressBar* progressBar() const { return bar_; }
    SyncingDataPercentageNumber* percentage() const { return percentage_; }
    QPushButton* nextButton() const { return next_; }

private:
    QPushButton* newStartButton(Stage stage);

    std::shared_ptr<OnboardingDataSynchronisationCubit> cubit_;
    QVBoxLayout* buttonSlot_;
    QPushButton* startButton_ = nullptr;
    Stage stage_ = Stage::active;
    DataSynchronisationProgressBar* bar_;
    SyncingDataPercentageNumber* percentage_;
    QPushButton* next_;
};

}  // namespace tarnwell
