/*
 * Wraps the "Done" button in a widget whose visibility follows the run's state: hidden from the
 * start, shown by refresh on the success result and hidden again on any other kind.
 */
#include "data_synchronisation_done_button_builder.h"

#include <QHBoxLayout>

#include "core/presentation/widgets/buttons/figma_round_button_large.h"
#include "data_synchronisation_button_look.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

DataSynchronisationDoneButtonBuilder::DataSynchronisationDoneButtonBuilder(
    std::function<void()> done, QWidget* parent)
    : QWidget(parent),
      button_(new FigmaRoundButtonLarge(this, DataSynchronisationTexts::kDone, std::move(done))) {
    setObjectName(QStringLiteral("DataSynchronisationDoneButtonBuilder"));
    button_->setObjectName(QStringLiteral("dataSynchronisationDoneButton"));
    button_->setMinimumWidth(DataSynchronisationButtonLook::kMinimumWidth);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The alignment keeps the button at its own width in the middle instead of stretching it
    // across the row.
    layout->addWidget(button_, 0, Qt::AlignHCenter);
    // Hidden explicitly, so showing the parent does not reveal it before refresh has seen a
    // success.
    setVisible(false);
}

void DataSynchronisationDoneButtonBuilder::refresh(
    const DataSynchronisationManagementState& state) {
    setVisible(state.kind()
               == DataSynchronisationManagementState::Kind::dataSynchronisationSuccessResult);
}

}  // namespace tarnwell
