// The forms page's button faces and the job page's capture row in the three device classes, as
// the user sees them, for review.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "core/presentation/widgets/figma/action_buttons/inactive_capture_action_button.h"
#include "core/presentation/widgets/figma/action_buttons/inactive_map_action_button.h"
#include "core/presentation/widgets/figma/action_buttons/inactive_navigate_action_button.h"
#include "features/map/presentation/widgets/action_buttons/active_non_splittable_screen_capture_action_button.h"
#include "features/map/presentation/widgets/action_buttons/complete_or_uncomplete_form_button.h"
#include "features/map/presentation/widgets/action_buttons/save_form_button.h"
#include "page_action_buttons_fixture.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace {

// Every picture is a grab of the whole root_, so the row in it has to be replaced, not added to,
// between two pictures.
class FormButtonsScreenshotsTest : public PageActionButtonsTest {
protected:
    void SetUp() override {
        PageActionButtonsTest::SetUp();
        // With this flag Qt fills root_ with its palette's Window colour before painting, so the
        // grey set below lies behind the buttons in each grab.
        root_->setAutoFillBackground(true);
        QPalette ground = root_->palette();
        ground.setColor(QPalette::Window, QColor(0xE6, 0xE6, 0xE6));
        root_->setPalette(ground);
    }
    void newRow() {
        // Deleting the old row also takes it out of root_'s layout and destroys its child widgets,
        // so no earlier face gets into the next picture.
        delete row_;
        row_ = new QWidget(root_.get());
        (new QHBoxLayout(row_))->setContentsMargins(0, 0, 0, 0);
        // The cast is unchecked: root_ has to keep a QVBoxLayout. Index 0 puts the row at the top.
        static_cast<QVBoxLayout*>(root_->layout())->insertWidget(0, row_);
    }
    void capture(const QString& name) {
        settle();
        // EXPECT lets the grab go on when the root never comes to rest, so a picture is still
        // saved. The ASSERT on saving leaves only this helper, and the caller goes on to its next
        // check.
        EXPECT_TRUE(waitUntilDrawnAtRest(*root_)) << name.toStdString();
        const QImage image = root_->grab().toImage();
        const QString file = QDir(QStringLiteral(TARNWELL_SCREENSHOT_DIR)).filePath(name + ".png");
        ASSERT_TRUE(image.save(file)) << file.toStdString();
    }
    // Each look lies whole inside its cell with its label on one line.
    static void expectLooksFit(const QWidget* row) {
        for (const ActionButtonLook* look : row->findChildren<ActionButtonLook*>()) {
            // A hidden look, or one under a hidden parent, may never have been laid out, so its
            // sizes would say nothing.
            if (!look->isVisible()) {
                continue;
            }
            EXPECT_GT(look->width(), 0) << look->label().toStdString();
            EXPECT_EQ(look->labelLineCount(), 1) << look->label().toStdString();
            EXPECT_LE(look->labelRect().right(), look->width()) << look->label().toStdString();
        }
    }
};

// Each of the three sizes gives an open, a completed and a capture picture, and the split screen
// row adds one: 3 x 3 + 1 = 10 files.
TEST_F(FormButtonsScreenshotsTest, TheFormHeaderFacesAndTheCaptureRowInEachDeviceClass) {
    insertPart(kValid);
    finish(formActions_->generateForm(kJob));
    const auto drawer = drawerShowing(std::make_shared<JobPage>(QStringLiteral("Job 101")));
    for (const auto& [suffix, size] :
         {std::pair{"phone", QSize(412, 860)}, std::pair{"tablet_landscape", QSize(1280, 800)},
          std::pair{"tablet_portrait", QSize(800, 1280)}}) {
        root_->resize(size);
        for (const bool completed : {false, true}) {
            // The stored status changes before the form is generated again, so that the job, the
            // form state and the flag given to both buttons agree in each picture.
            finish(db().execute(
                QStringLiteral("UPDATE job_schema SET job_lifecycle_status = ? WHERE id = ?"),
                {SqlValue(QString::fromLatin1(completed ? "completed" : "assigned")),
                 SqlValue(kJob)}));
            finish(formActions_->generateForm(kJob));
            newRow();
            showRow({new SaveFormButton({kJob, kForm}, completed),
                     new CompleteOrUncompleteFormButton({kJob, kForm}, completed)});
            capture(QStringLiteral("map_form_buttons_%1_%2")
                        .arg(QString::fromLatin1(completed ? "completed" : "open"),
                             QString::fromLatin1(suffix)));
            expectLooksFit(row_);
        }
        newRow();
        showRow(
            {new InactiveMapActionButton(), new InactiveNavigateActionButton(),
             new ActiveNonSplittableScreenCaptureActionButton(drawer, nullptr, kJob, root_.get())});
        capture(QStringLiteral("map_form_buttons_capture_%1").arg(QString::fromLatin1(suffix)));
        expectLooksFit(row_);
    }
    // The split screen's job row alone while its forms are open beside it.
    root_->resize(1280, 800);
    newRow();
    showRow({new InactiveMapActionButton(), new InactiveNavigateActionButton(),
             new InactiveCaptureActionButton()});
    capture(QStringLiteral("map_form_buttons_split_screen_row"));
    expectLooksFit(row_);
}

}  // namespace
}  // namespace tarnwell::testing
