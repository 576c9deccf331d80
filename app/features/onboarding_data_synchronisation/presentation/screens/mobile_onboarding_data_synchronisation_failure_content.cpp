/*
 * Lays out the page for one failed run in a single column. The failed state is read only while the
 * page is built and goes to the details panel, while the cubit goes to "Try Again", so the page
 * itself keeps neither and does not follow later states. The builder removes it once the state is
 * no longer a failure result.
 */
#include "mobile_onboarding_data_synchronisation_failure_content.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/figma/text_runs_view.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_colours.h"
#include "features/data_synchronisation_management/presentation/widgets/synchronisation_page_column.h"
#include "features/onboarding_data_synchronisation/presentation/widgets/onboarding_data_synchronisation_skip_button.h"
#include "features/onboarding_data_synchronisation/presentation/widgets/onboarding_data_synchronisation_try_again_button.h"
#include "features/onboarding_data_synchronisation/presentation/widgets/toggle_synchronisation_failure_details_widget.h"

namespace tarnwell {

MobileOnboardingDataSynchronisationFailureContent::
    MobileOnboardingDataSynchronisationFailureContent(
        std::shared_ptr<OnboardingDataSynchronisationCubit> cubit,
        const OnboardingDataSynchronisationState& failed, QWidget* parent)
    : QWidget(parent),
      column_(new SynchronisationPageColumn(true, this)),
      tryAgain_(new OnboardingDataSynchronisationTryAgainButton(std::move(cubit))),
      skip_(new OnboardingDataSynchronisationSkipButton()),
      details_(new ToggleSynchronisationFailureDetailsWidget(failed)) {
    setObjectName(QStringLiteral("MobileOnboardingDataSynchronisationFailureContent"));
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    // The selector goes by object name, so the white does not pass to the child widgets, and the
    // name set above has to stay the same as the one here.
    setStyleSheet(QStringLiteral(
        "#MobileOnboardingDataSynchronisationFailureContent { background: white; }"));
    // Created without a parent, like the buttons and the panel in the initialiser list; these
    // widgets enter the page only through the addRow calls below.
    auto* oops = new QLabel(DataSynchronisationTexts::kOops);
    oops->setObjectName(QStringLiteral("oopsTitle"));
    applyTextStyle(oops, FigmaTextTheme::HeadlineM().withSize(28));
    const TextStyle body = FigmaTextTheme::BodyRegularL();
    TextRun link{DataSynchronisationTexts::kViewDetails,
                 body.withColor(DataSynchronisationColours::kPurple), true};
    // The handler holds the panel's pointer, so the panel has to be created before the link, as
    // the initialiser list does.
    link.onTap = [details = details_] {
        details->showDetails();
    };
    line_ = new TextRunsView({TextRun{DataSynchronisationTexts::kSomethingWentWrong, body}, link});
    line_->setObjectName(QStringLiteral("viewDetailsLine"));
    column_->addRow(oops, SynchronisationPageColumn::kLeftThenCentred);
    column_->addSpacing(12);
    column_->addRow(line_, SynchronisationPageColumn::kLeftThenCentred);
    column_->addSpacing(32);
    column_->addRow(tryAgain_, SynchronisationPageColumn::kAcross);
    column_->addSpacing(16);
    column_->addRow(skip_, SynchronisationPageColumn::kAcross);
    column_->addSpacing(24);
    column_->addRow(details_, SynchronisationPageColumn::kAcross);
    auto* layout = new QVBoxLayout(this);
    // Without margins the column reaches the edges of the page, and the spacing comes from the
    // column alone.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(column_);
}

// Qt sends this event on each show, also when a minimised window is restored, so the focus returns
// to "Try Again" each time and not just when the page is built.
void MobileOnboardingDataSynchronisationFailureContent::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The keys reach "Try Again" at once, and "Skip" one step on.
    tryAgain_->setFocus(Qt::OtherFocusReason);
}

}  // namespace tarnwell
