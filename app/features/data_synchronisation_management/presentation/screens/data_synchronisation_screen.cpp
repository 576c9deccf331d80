/*
 * Lays out the page of a run and passes each state on to the parts that depend on it. The
 * constructor sets up the rows from top to bottom but knows no state, so the owner has to call
 * refresh once after building the page and again on each change. The title and the request not to
 * interrupt stay the same throughout; only the alignment of the request follows the page's size.
 * The done callback goes straight to the "Done" button.
 */
#include "data_synchronisation_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"
#include "features/data_synchronisation_management/presentation/widgets/data_management_synchronisation_summary.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_button_builder.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_done_button_builder.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_progress_bar.h"
#include "features/data_synchronisation_management/presentation/widgets/synchronisation_page_column.h"
#include "features/data_synchronisation_management/presentation/widgets/synchronising_title_builder.h"
#include "features/data_synchronisation_management/presentation/widgets/syncing_data_percentage_number.h"

namespace tarnwell {

// Members are initialised in the order the header declares them. Only the column gets this page as
// its parent here; the other widgets are made without one and join the page through addRow below.
// The stage button's start callback is an empty std::function, which would throw if called, so the
// button must not offer a start on this page.
DataSynchronisationScreen::DataSynchronisationScreen(DataSynchronisationGroups groups,
                                                     std::function<void()> done, QWidget* parent)
    : QWidget(parent),
      groups_(groups),
      column_(new SynchronisationPageColumn(true, this)),
      title_(new SynchronisingTitleBuilder()),
      text_(new QLabel(DataSynchronisationTexts::kDoNotInterrupt)),
      // This page never offers "Sync".
      stageButton_(new DataSynchronisationButtonBuilder({})),
      bar_(new DataSynchronisationProgressBar()),
      percentage_(new SyncingDataPercentageNumber()),
      summary_(new DataManagementSynchronisationSummary()),
      done_(new DataSynchronisationDoneButtonBuilder(std::move(done))) {
    setObjectName(QStringLiteral("DataSynchronisationScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#DataSynchronisationScreen { background: white; }"));
    text_->setObjectName(QStringLiteral("dataSynchronisationText"));
    // Lets the sentence break into several lines where the page is too narrow for it.
    text_->setWordWrap(true);
    applyTextStyle(text_, FigmaTextTheme::BodyRegularL());
    column_->addRow(title_, SynchronisationPageColumn::kLeftThenCentred);
    column_->addSpacing(12);
    column_->addRow(text_, SynchronisationPageColumn::kAcross);
    column_->addSpacing(32);
    column_->addRow(stageButton_, SynchronisationPageColumn::kAcrossThenCentred);
    column_->addSpacing(32);
    column_->addRow(bar_, SynchronisationPageColumn::kAcross);
    column_->addSpacing(8);
    column_->addRow(percentage_, SynchronisationPageColumn::kAcross);
    column_->addSpacing(24);
    column_->addRow(summary_, SynchronisationPageColumn::kAcross);
    column_->addSpacing(32);
    column_->addRow(done_, SynchronisationPageColumn::kCentred);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(column_);
}

// The stage button gets the groups fixed when the page was built, not those of the state passed
// in. The other parts work from the state alone.
void DataSynchronisationScreen::refresh(const DataSynchronisationManagementState& state) {
    stageButton_->refresh(state, groups_);
    bar_->refresh(state);
    percentage_->refresh(state);
    summary_->refresh(state);
    done_->refresh(state);
}

// Qt also sends a resize event before a widget is first shown, so the first alignment comes from
// here and the constructor needs no call of its own.
void DataSynchronisationScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    alignTexts();
}

void DataSynchronisationScreen::alignTexts() {
    const Qt::Alignment alignment =
        DeviceManager::isMobile(this) ? Qt::AlignLeft : Qt::AlignHCenter;
    // Replaces the label's whole alignment, its default vertical centring included.
    text_->setAlignment(alignment);
}

}  // namespace tarnwell
