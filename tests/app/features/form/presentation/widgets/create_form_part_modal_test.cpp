// The add-part dialog as a real widget, driven by clicks.
#include "features/form/presentation/widgets/create_form_part_modal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "fake_form_part_creator.h"
#include "features/form/presentation/widgets/create_form_part_button.h"
#include "features/form/presentation/widgets/inactive_add_new_form_button.h"

namespace tarnwell::testing {
namespace create_form_part_modal_cases {

constexpr std::int64_t kJob = 101;
constexpr std::int64_t kForm = 501;

AdhocFormModel definition(std::int64_t id, const char* name) {
    AdhocFormModel model;
    model.id = id;
    model.name = QString::fromUtf8(name);
    model.adhocFormKey = QStringLiteral("key-%1").arg(id);
    return model;
}

class CreateFormPartModalTest : public ::testing::Test {
protected:
    // dialog_ follows the dialog opened last; an earlier one stays a child of host_, so a test
    // that opens several closes each first. The events are processed once so that the dialog is
    // laid out before its size or rows are used.
    CreateFormPartModal* openDialog(std::vector<AdhocFormModel> definitions,
                                    QSize screen = QSize(390, 844)) {
        host_.resize(screen);
        host_.show();
        dialog_ = new CreateFormPartModal(creator_, std::move(definitions), kJob, kForm, &host_);
        dialog_->show();
        QCoreApplication::processEvents();
        return dialog_;
    }
    QPushButton* row(std::int64_t id) const {
        return dialog_->findChild<QPushButton*>(QStringLiteral("formPartRow_%1").arg(id));
    }
    QPushButton* button(const QString& name) const {
        return dialog_->findChild<QPushButton*>(name);
    }
    void tap(QWidget* widget) {
        // Turns a failed lookup by name into a test failure; it leaves only tap(), and the test
        // goes on.
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    bool isOpen() {
        // processEvents() leaves deferred deletions waiting, so they are delivered here; a deleted
        // dialog then shows as a null dialog_, a merely closed one as not visible, and both count
        // as not open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog_ && dialog_->isVisible();
    }
    bool isMarked(std::int64_t id) const {
        // Needs an existing row with a radio button in it, as both lookups are dereferenced at
        // once.
        return row(id)->findChild<QRadioButton*>()->isChecked();
    }

    std::shared_ptr<FakeFormPartCreator> creator_ = std::make_shared<FakeFormPartCreator>();
    // Declared after creator_, so it is destroyed first and takes its dialogs with it while the
    // creator still exists.
    QWidget host_;
    // Becomes null by itself when the dialog is deleted, which isOpen() relies on.
    QPointer<CreateFormPartModal> dialog_;
};

const std::vector<AdhocFormModel> kThree{definition(7, "Asbestos survey"),
                                         definition(8, "Confined space"),
                                         definition(9, "Hot works permit")};

TEST_F(CreateFormPartModalTest, AnEmptyListShowsTheTitleNoRowsAndADisabledAdd) {
    openDialog({});
    const auto* title = dialog_->findChild<QLabel*>(QStringLiteral("createFormPartTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "New Part");
    EXPECT_TRUE(dialog_->findChildren<QRadioButton*>().isEmpty());
    QPushButton* add = button(QStringLiteral("InactiveAddNewFormButton"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), "Add");
    EXPECT_FALSE(add->isEnabled());
    // findChild() finds hidden children too, so null means the button is not in the dialog at all.
    EXPECT_EQ(button(QStringLiteral("CreateFormPartButton")), nullptr);
}

TEST_F(CreateFormPartModalTest, AddTurnsOnWithTheFirstTapAndCreatesThePartOfTheLastRowTapped) {
    openDialog(kThree);
    EXPECT_FALSE(button(QStringLiteral("InactiveAddNewFormButton"))->isEnabled());
    for (const std::int64_t id : {7, 8, 9}) {
        EXPECT_FALSE(isMarked(id));
    }
    tap(row(8));
    EXPECT_TRUE(isMarked(8));
    auto* add = qobject_cast<CreateFormPartButton*>(button(QStringLiteral("CreateFormPartButton")));
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isEnabled());
    EXPECT_EQ(add->text(), "Add");
    EXPECT_EQ(button(QStringLiteral("InactiveAddNewFormButton")), nullptr);

    // Tapping the selected row again changes nothing; another row takes the selection.
    tap(row(8));
    EXPECT_TRUE(isMarked(8));
    tap(row(7));
    EXPECT_TRUE(isMarked(7));
    EXPECT_FALSE(isMarked(8));
    EXPECT_TRUE(button(QStringLiteral("CreateFormPartButton"))->isEnabled());
    EXPECT_TRUE(creator_->calls.empty());

    tap(button(QStringLiteral("CreateFormPartButton")));
    ASSERT_EQ(creator_->calls.size(), 1u);
    // Rows 8, 8 and 7 were tapped in that order, so the part is made from kThree[0], the
    // definition with id 7.
    EXPECT_EQ(creator_->calls[0].definition, kThree[0]);
    EXPECT_EQ(creator_->calls[0].jobId, kJob);
    EXPECT_EQ(creator_->calls[0].formId, kForm);
    EXPECT_FALSE(isOpen());
}

TEST_F(CreateFormPartModalTest, AnActionThatThrowsLeavesTheDialogOpen) {
    creator_->fails = true;
    openDialog(kThree);
    tap(row(9));
    tap(button(QStringLiteral("CreateFormPartButton")));
    // The fake records the call before it throws, so one call is counted although nothing was
    // created.
    EXPECT_EQ(creator_->calls.size(), 1u);
    EXPECT_TRUE(isOpen());
}

TEST_F(CreateFormPartModalTest, CancelClosesWithoutCallingAnyAction) {
    openDialog(kThree);
    tap(row(7));
    tap(button(QStringLiteral("Cancel")));
    EXPECT_TRUE(creator_->calls.empty());
    EXPECT_FALSE(isOpen());
}

TEST_F(CreateFormPartModalTest, TheWidthFollowsTheDeviceClassAndOrientation) {
    struct Case {
        const char* device;
        QSize screen;
        int width;
    };
    // In numbers, 342 is 390 less 48, 400 is half of 800 and 512 is two fifths of 1280. The two
    // tablet rows swap the same sides, so only the orientation tells them apart.
    const std::vector<Case> cases{{"phone", QSize(390, 844), 342},
                                  {"tablet portrait", QSize(800, 1280), 400},
                                  {"tablet landscape", QSize(1280, 800), 512}};
    for (const Case& c : cases) {
        // Checked twice, through the static function and on a shown dialog, so that a dialog which
        // ignores the function also fails.
        EXPECT_EQ(CreateFormPartModal::widthFor(QSizeF(c.screen)), c.width) << c.device;
        openDialog(kThree, c.screen);
        EXPECT_EQ(dialog_->width(), c.width) << c.device;
        dialog_->close();
    }
}

}  // namespace create_form_part_modal_cases
}  // namespace tarnwell::testing
