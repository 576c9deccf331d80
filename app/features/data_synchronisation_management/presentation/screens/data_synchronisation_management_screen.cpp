/*
 * Builds the selection page and ties its tick boxes to the stage button. The boxes work on ticks_
 * through pointers and report a change through one callback, which redraws the boxes and the
 * button together. A press hands the ticked groups to the cubit, whose run goes on detached from
 * the page. The page does not listen to the cubit: it reads the state only when it is built and
 * when a tick changes.
 */
#include "data_synchronisation_management_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/features/app_menu_bar/presentation/widgets/app_menu_bar.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/utils/detached_task.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"
#include "features/data_synchronisation_management/presentation/widgets/data_synchronisation_button_builder.h"
#include "features/data_synchronisation_management/presentation/widgets/job_attachments_synchronisation_checkbox.h"
#include "features/data_synchronisation_management/presentation/widgets/job_synchronisation_checkbox.h"
#include "features/data_synchronisation_management/presentation/widgets/offline_data_synchronisation_checkbox.h"
#include "features/data_synchronisation_management/presentation/widgets/synchronisation_page_column.h"

namespace tarnwell {

// The cubit must not be null, as its state is read before the constructor ends.
DataSynchronisationManagementScreen::DataSynchronisationManagementScreen(
    std::shared_ptr<DataSynchronisationManagementCubit> cubit, QWidget* parent)
    : QWidget(parent), cubit_(std::move(cubit)) {
    setObjectName(QStringLiteral("DataSynchronisationManagementScreen"));
    // A QWidget subclass needs this attribute to paint a style sheet background. The selector by
    // object name keeps the white from spreading to the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#DataSynchronisationManagementScreen { background: white; }"));
    auto* column = new SynchronisationPageColumn(false, this);
    auto* title = new QLabel(DataSynchronisationTexts::kDataSync);
    title->setObjectName(QStringLiteral("dataSyncTitle"));
    applyTextStyle(title, FigmaTextTheme::HeadlineM().withSize(24));
    column->addRow(title, SynchronisationPageColumn::kLeft);
    column->addSpacing(24);

    const auto changed = [this] {
        showTicks();
    };
    // The job box gets the attachments' flag besides its own, so one change can concern two boxes.
    // That is why the callback redraws the whole list.
    boxes_ = {
        new JobSynchronisationCheckbox(&ticks_.syncJobData, &ticks_.syncJobAttachments, changed),
        new JobAttachmentsSynchronisationCheckbox(&ticks_.syncJobAttachments, changed),
        new OfflineDataSynchronisationCheckbox(&ticks_.syncOfflineData, changed),
    };
    for (DataSynchronisationCheckbox* box : boxes_) {
        column->addRow(box, SynchronisationPageColumn::kLeft);
        column->addSpacing(16);
    }
    // Adds to the 16 after the last box, which leaves 32 above the stage button.
    column->addSpacing(16);

    // The press starts the run; the page goes as soon as the run shows its first state.
    const std::weak_ptr<DataSynchronisationManagementCubit> driver = cubit_;
    stageButton_ = new DataSynchronisationButtonBuilder([driver](DataSynchronisationGroups groups) {
        if (const auto held = driver.lock()) {
            // The arguments go attachments, jobs, offline data, while the boxes start with jobs.
            // Keep this order when changing either side.
            runDetached(held.get(),
                        held->synchroniseData(groups.syncJobAttachments, groups.syncJobData,
                                              groups.syncOfflineData));
        }
    });
    column->addRow(stageButton_, SynchronisationPageColumn::kAcrossThenLeft);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(column, 1);
    layout->addWidget(new AppMenuBar(AppMenuBarMenuOption::dataManagement, this));
    // Has to come after the boxes and the stage button are made, since stageButton_ has no value
    // before that.
    showTicks();
}

void DataSynchronisationManagementScreen::showTicks() {
    for (DataSynchronisationCheckbox* box : boxes_) {
        box->showFlag();
    }
    stageButton_->refresh(cubit_->state(), ticks_);
}

}  // namespace tarnwell
