// Draws the "New Job" modal and the question for a property that has a job on a virtual
// display into the screenshot folder for review.
#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include "adhoc_job_modal_fixture.h"
#include "core/presentation/support/screenshot_capture.h"
#include "features/job/presentation/widgets/adhoc_job_form_already_created_dialog.h"

namespace tarnwell::testing {

namespace {

// Reuses the modal fixture's services and host, and adds the output folder and a helper that saves
// a picture.
class CreateAdhocJobScreenshotsTest : public AdhocJobModalTest {
protected:
    void SetUp() override {
        // The base set-up runs first, as the fixture's members are used by the test body.
        AdhocJobModalTest::SetUp();
        // mkpath creates missing parent folders too and succeeds when the folder is already there.
        // The macro must expand to a string literal for QStringLiteral to accept it.
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    }
    void shoot(QWidget* view, const QString& name) {
        // Pending layout and state changes are let through first, so that the picture shows the
        // finished view.
        settle();
        saveScreenshot(view, name);
    }
};

TEST_F(CreateAdhocJobScreenshotsTest, ModalEmptyWithErrorsWithAPinAndTheQuestion) {
    const std::pair<const char*, QSize> devices[] = {{"phone", kPhone},
                                                     {"tablet", kTabletPortrait}};
    for (const auto& [device, size] : devices) {
        // The device name ends each file name, as in adhoc_job_modal_empty_phone, so the two sizes
        // do not overwrite each other.
        const QString suffix = QString::fromLatin1(device);
        host_.reset();
        startFromPlusButton(false);
        QPointer<CreateAdhocJobModal> modal = openModal(bothForms(), size);
        shoot(modal, QStringLiteral("adhoc_job_modal_empty_") + suffix);
        // Nothing is chosen yet, so this press brings up the errors for the second picture. The
        // type and the pin that follow fill both fields for the third.
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("Create")), Qt::LeftButton);
        shoot(modal, QStringLiteral("adhoc_job_modal_errors_") + suffix);
        emit modal->jobTypes()->activated(0);
        notifier_->setPinnedLocation(-36.85, 174.76);
        shoot(modal, QStringLiteral("adhoc_job_modal_pinned_") + suffix);
        modal->close();

        QPointer<AdhocJobFormAlreadyCreatedDialog> dialog =
            AdhocJobFormAlreadyCreatedDialog::present(
                host_.get(), CreateAdhocJobCubit::kAlreadyCreatedMessage,
                propertyParams(QStringLiteral("Kim")),
                AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON);
        shoot(dialog, QStringLiteral("adhoc_job_already_created_") + suffix);
        dialog->close();
        settle();
    }
}

}  // namespace

}  // namespace tarnwell::testing
