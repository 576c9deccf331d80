/*
 * Lays out the page of a failed run and fills in its details on demand. The constructor ends by
 * refreshing itself from the cubit, so the page is ready without a call from its owner. Later
 * states reach only "Try Again". The first tap on the link reads the cubit's state at that moment,
 * builds the details panel from it and adds it as the last row.
 */
#include "data_synchronisation_syc_failure_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/figma/text_runs_view.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"
#include "features/data_synchronisation_management/presentation/widgets/data_management_synchronisation_summary.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_colours.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_ignore_failure_button.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_try_again_button.h"
#include "features/data_synchronisation_management/presentation/widgets/synchronisation_failure_details_panel.h"
#include "features/data_synchronisation_management/presentation/widgets/synchronisation_page_column.h"

namespace tarnwell {

// cubit_ is declared before tryAgain_, so the button gets the filled member; the parameter has
// been moved from by then. The cubit must not be null, as its state is read below.
DataSynchronisationSycFailureScreen::DataSynchronisationSycFailureScreen(
    std::shared_ptr<DataSynchronisationManagementCubit> cubit, QWidget* parent)
    : QWidget(parent),
      cubit_(std::move(cubit)),
      column_(new SynchronisationPageColumn(true, this)),
      oops_(new QLabel(DataSynchronisationTexts::kOops)),
      tryAgain_(new DataSynchronisationTryAgainButton(cubit_)) {
    setObjectName(QStringLiteral("DataSynchronisationSycFailureScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#DataSynchronisationSycFailureScreen { background: white; }"));
    oops_->setObjectName(QStringLiteral("oopsTitle"));
    applyTextStyle(oops_, FigmaTextTheme::HeadlineM().withSize(28));
    const TextStyle body = FigmaTextTheme::BodyRegularL();
    TextRun link{DataSynchronisationTexts::kViewDetails,
                 body.withColor(DataSynchronisationColours::kPurple), true};
    // Set before the run is copied into the list for the view; a handler put on link afterwards
    // would not reach the line.
    link.onTap = [this] {
        showDetails();
    };
    line_ = new TextRunsView({TextRun{DataSynchronisationTexts::kSomethingWentWrong, body}, link});
    line_->setObjectName(QStringLiteral("viewDetailsLine"));
    // The button's callback holds the driver only weakly, so it does not prolong the driver's
    // life, and a press after the driver has gone does nothing.
    const std::weak_ptr<DataSynchronisationManagementCubit> driver = cubit_;
    ignore_ = new DataSynchronisationIgnoreFailureButton([driver] {
        if (const auto held = driver.lock()) {
            held->ignoreFailure();
        }
    });
    column_->addRow(oops_, SynchronisationPageColumn::kLeftThenCentred);
    column_->addSpacing(12);
    column_->addRow(line_, SynchronisationPageColumn::kLeftThenCentred);
    column_->addSpacing(32);
    column_->addRow(tryAgain_, SynchronisationPageColumn::kAcrossThenCentred);
    column_->addSpacing(16);
    column_->addRow(ignore_, SynchronisationPageColumn::kAcrossThenCentred);
    // Nothing follows this gap at first. It is there for the details panel, which is added below
    // it later.
    column_->addSpacing(24);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(column_);
    refresh(cubit_->state());
}

// Open details are left alone: they keep the rows and failure lines of the state they were built
// from.
void DataSynchronisationSycFailureScreen::refresh(const DataSynchronisationManagementState& state) {
    tryAgain_->refresh(state);
}

void DataSynchronisationSycFailureScreen::showDetails() {
    // The panel is built once, so a second tap on the link adds no second panel.
    if (details_ != nullptr) {
        return;
    }
    const DataSynchronisationManagementState& state = cubit_->state();
    auto* summary = new DataManagementSynchronisationSummary();
    // The summary gives rows only for an ended run, so the cubit must still hold the failure
    // result here.
    summary->refresh(state);
    details_ = new SynchronisationFailureDetailsPanel(summary, state.failureDetails());
    column_->addRow(details_, SynchronisationPageColumn::kAcross);
    // A child added to a parent that is already on screen starts out hidden, so it is shown
    // explicitly.
    details_->show();
}

}  // namespace tarnwell
