/*
 * Builds the first-run page once and then redraws it from the cubit's state. On stateChanged,
 * refresh maps the state's kind to a stage through stageFor, swaps the start button through
 * newStartButton when the stage differs, and updates the bar, the percentage and "Next" in place.
 * The page starts no run itself: that happens in the active button, which shares the cubit. stage_
 * and startButton_ must change together, because refresh compares only stage_ to decide whether
 * the button still fits.
 */
#include "mobile_onboarding_data_synchronisation_content.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/buttons/figma_round_button_large.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_button_look.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_button_sync_success.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_button_syncing.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_button_syncing_failure_detected.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_progress_bar.h"
#include "features/data_synchronisation_management/presentation/widgets/syncing_data_percentage_number.h"
#include "features/onboarding_data_synchronisation/presentation/onboarding_navigation.h"
#include "features/onboarding_data_synchronisation/presentation/onboarding_texts.h"
#include "features/onboarding_data_synchronisation/presentation/widgets/onboarding_data_synchronisation_button_active.h"

namespace tarnwell {

MobileOnboardingDataSynchronisationContent::MobileOnboardingDataSynchronisationContent(
    std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent)
    : QWidget(parent),
      cubit_(std::move(cubit)),
      buttonSlot_(new QVBoxLayout()),
      bar_(new DataSynchronisationProgressBar(this)),
      percentage_(new SyncingDataPercentageNumber(this)),
      next_(new FigmaRoundButtonLarge(this, OnboardingTexts::kNext, &openHomeAfterOnboarding,
                                      DataSynchronisationButtonLook::labelOnly())) {
    setObjectName(QStringLiteral("MobileOnboardingDataSynchronisationContent"));
    auto* title = new QLabel(OnboardingTexts::kTitle, this);
    title->setObjectName(QStringLiteral("onboardingTitle"));
    applyTextStyle(title, FigmaTextTheme::HeadlineM().withSize(28));
    auto* text = new QLabel(OnboardingTexts::kText, this);
    text->setObjectName(QStringLiteral("onboardingText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyTextStyle(text, FigmaTextTheme::BodyRegularL());
    next_->setObjectName(QStringLiteral("onboardingNextButton"));
    next_->setMinimumWidth(DataSynchronisationButtonLook::kMinimumWidth / 2);
    buttonSlot_->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addSpacing(12);
    layout->addWidget(text);
    layout->addSpacing(32);
    layout->addLayout(buttonSlot_);
    layout->addSpacing(24);
    layout->addWidget(bar_);
    layout->addSpacing(8);
    layout->addWidget(percentage_);
    layout->addSpacing(24);
    layout->addWidget(next_, 0, Qt::AlignHCenter);
    // Matches the initial value of stage_, so the refresh below replaces this button only if the
    // cubit is already past the initial state, as when the page is built during a run.
    startButton_ = newStartButton(Stage::active);
    buttonSlot_->addWidget(startButton_);
    // With this page as the receiver, Qt drops the connection when the page is destroyed, even if
    // the cubit lives on.
    connect(cubit_.get(), &StateHolderBase::stateChanged, this,
            &MobileOnboardingDataSynchronisationContent::refresh);
    refresh();
}

MobileOnboardingDataSynchronisationContent::Stage
MobileOnboardingDataSynchronisationContent::stageFor(
    OnboardingDataSynchronisationState::Kind kind) {
    using Kind = OnboardingDataSynchronisationState::Kind;
    // Both success kinds share one stage, and so do both failure kinds, so the step from detected
    // to result keeps the same button. Without a default, a compiler that checks enum switches can
    // report a kind added later.
    switch (kind) {
        case Kind::initial:
            return Stage::active;
        case Kind::syncing:
            return Stage::clicked;
        case Kind::successDetected:
        case Kind::syncSuccessResult:
            return Stage::success;
        case Kind::syncFailureDetected:
        case Kind::syncFailureResult:
            return Stage::failureDetected;
    }
    return Stage::active;
}

void MobileOnboardingDataSynchronisationContent::refresh() {
    using Kind = OnboardingDataSynchronisationState::Kind;
    const OnboardingDataSynchronisationState& state = cubit_->state();
    const Stage stage = stageFor(state.kind());
    // The same button stays while its stage does, so "Syncing" keeps turning.
    if (stage != stage_) {
        stage_ = stage;
        QPushButton* replaced = startButton_;
        startButton_ = newStartButton(stage);
        // replaceWidget hands back the layout item of the old button, which the caller must
        // delete; the button itself survives this.
        delete buttonSlot_->replaceWidget(replaced, startButton_);
        // The old button stays a child of this page until the event loop deletes it, and would be
        // painted until then.
        replaced->hide();
        // Deferred, because the state change may come from within the old button's own press, and
        // a plain delete would free it while its code still runs.
        replaced->deleteLater();
    }
    const bool started = state.kind() != Kind::initial;
    const bool failureDetected = state.kind() == Kind::syncFailureDetected;
    bar_->setVisible(started);
    bar_->showProgress(state.progress(), failureDetected);
    percentage_->setVisible(started);
    percentage_->showProgress(state.progress(), failureDetected);
    // "Next" waits for syncSuccessResult; in successDetected it is still hidden, although the
    // start button already shows the success.
    next_->setVisible(state.kind() == Kind::syncSuccessResult);
}

// The new button is a child of this page, but the caller has to place it in buttonSlot_ and retire
// the one before. Only the active button gets the cubit, since it starts the run.
QPushButton* MobileOnboardingDataSynchronisationContent::newStartButton(Stage stage) {
    QPushButton* button = nullptr;
    switch (stage) {
        case Stage::active:
            button = new OnboardingDataSynchronisationButtonActive(cubit_, this);
            break;
        case Stage::clicked:
            button = new DataSynchronisationButtonSyncing(this);
            button->setObjectName(QStringLiteral("OnboardingDataSynchronisationButtonClicked"));
            break;
        case Stage::success:
            button = new DataSynchronisationButtonSyncSuccess(this);
            button->setObjectName(QStringLiteral("OnboardingDataSynchronisationButtonSuccess"));
            break;
        case Stage::failureDetected:
            button = new DataSynchronisationButtonSyncingFailureDetected(this);
            button->setObjectName(
                QStringLiteral("OnboardingDataSynchronisationButtonFailureDetected"));
            break;
    }
    return button;
}

}  // namespace tarnwell
