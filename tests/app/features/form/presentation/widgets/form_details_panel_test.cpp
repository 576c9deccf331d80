// The page of a job's opened forms over the real form actions, forms engine and encrypted file:
// its body's views and controls, the part dialogs, the automatic save and the page's copies.
#include "features/form/presentation/widgets/form_details_root_container.h"

#include <QLabel>

#include "core/presentation/lifecycle/app_lifecycle_observer.h"
#include "core/presentation/screens/error_card.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/drawer_widget/draggable_container.h"
#include "core/presentation/widgets/drawer_widget/drawer_bloc.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/i_action_button.h"
#include "core/presentation/widgets/figma/svg_picture.h"
#include "core/presentation/widgets/support/test_pages.h"
#include "core/presentation/widgets/window/window_cubit.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/form/presentation/widgets/create_form_part_modal.h"
#include "features/form/presentation/widgets/form_auto_save.h"
#include "features/form/presentation/widgets/form_part_add_control.h"
#include "features/form/presentation/widgets/form_part_delete_control.h"
#include "features/form/presentation/widgets/remove_form_part_dialog.h"
#include "form_details_panel_fixture.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "quillmere/src/reusable_widgets/snack_bar.h"
#include "root_state_holders.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace form_details_panel_cases {

class FormDetailsPanelTest : public FormDetailsPanelFixture {
protected:
    // The state's kind, as the form actions' log shows it.
    QString stateName() const { return toString(formActions_->state()); }
};

// The control needs two things at once, an open job and keys on its form; the four rows are all
// the combinations, and just the first has both.
TEST_F(FormDetailsPanelTest, TheAddControlShowsOnlyForAnOpenJobWhoseFormOffersParts) {
    struct Case {
        const char* name;
        QStringList keys;
        bool jobCompleted;
        bool shown;
    };
    const std::vector<Case> cases{{"keys, open job", {kExtraKey}, false, true},
                                  {"keys, completed job", {kExtraKey}, true, false},
                                  {"no keys, open job", {}, false, false},
                                  {"no keys, completed job", {}, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh fixture by hand. The calls pair up with those the test framework
        // makes: its SetUp() is closed by the first TearDown() here, and the last SetUp() by its
        // own TearDown(). Widgets of the turn before are gone after this, so no pointer may be
        // kept across it.
        TearDown();
        SetUp();
        offerParts(c.keys);
        if (c.jobCompleted) {
            completeJob();
        }
        insertPart(kValid);
        FormDetailsContainer* body = open();
        ASSERT_NE(body, nullptr);
        // Required first, because a page that shows no forms would have no add control either and
        // the negative cases would pass for the wrong reason.
        ASSERT_EQ(body->shown(), FormDetailsContainer::Shown::forms);
        EXPECT_EQ(body->addControl() != nullptr, c.shown);
        if (body->addControl() != nullptr) {
            EXPECT_EQ(body->addControl()->label()->text(), QStringLiteral("Add New Part"));
            EXPECT_TRUE(body->addControl()->icon()->hasPicture());
        }
    }
}

// Follows the whole path of adding: the tap on the control loads the definitions, their arrival
// opens the dialog, and the choice in it creates a part and brings a new generation with two
// forms.
TEST_F(FormDetailsPanelTest, AddingAPartAsksWithTheStoredInstanceAndShowsTheNewPart) {
    offerParts({kExtraKey});
    insertAdhocForm(kExtraDefinition, kExtraKey);
    const std::int64_t own = insertPart(kValid);
    FormDetailsContainer* body = open();
    ASSERT_NE(body->addControl(), nullptr);
    click(body->addControl());
    // The definitions come from the database, so the state can change later than click() settles;
    // the wait ends as soon as it does.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return stateName() == QStringLiteral("GetFormPartDefinitionListSuccessState"); },
        remainingTestWaitMs()));
    // Refers into the current state of the form actions, so it is read before the clicks below
    // change that state.
    const auto& asked = std::get<GetFormPartDefinitionListSuccessState>(formActions_->state());
    ASSERT_EQ(asked.definitions.size(), 1u);
    EXPECT_EQ(asked.definitions.front().id, kExtraDefinition);
    EXPECT_EQ(asked.jobId, kJob);

    auto* modal = qobject_cast<CreateFormPartModal*>(body->openDialog());
    ASSERT_NE(modal, nullptr);
    click(modal->findChild<QPushButton*>(QStringLiteral("formPartRow_%1").arg(kExtraDefinition)));
    click(buttonOf(modal, QStringLiteral("CreateFormPartButton")));
    ASSERT_TRUE(
        QTest::qWaitFor([body] { return body->shownModels().size() == 2; }, remainingTestWaitMs()));
    EXPECT_EQ(body->shownModels().front().jobFormPartId, own);
    EXPECT_TRUE(body->shownModels().back().isFormPart);
    EXPECT_EQ(body->deleteControls().size(), 1);
}

TEST_F(FormDetailsPanelTest, WithoutAStoredInstanceTheAddControlDoesNothing) {
    offerParts({kExtraKey});
    insertPart(kValid);
    FormDetailsContainer* body = open();
    // Removed only after the forms are open, so that just the tap on the control meets the missing
    // value.
    SharedPreferences::instance().remove(RegistrationLocalStorage::kErpInstanceId);
    click(body->addControl());
    EXPECT_EQ(stateName(), QStringLiteral("FormGeneratedSuccessState"));
    EXPECT_TRUE(openDialogs().isEmpty());
}

TEST_F(FormDetailsPanelTest, PartDefinitionsThatCannotBeReadLeaveTheFormsWithNoDialog) {
    offerParts({kExtraKey});
    insertPart(kValid);
    FormDetailsContainer* body = open();
    const QList<std::int64_t> before = partIdsOf(*body);
    // The definitions' table is out of reach while the control is tapped.
    struct TableAway {
        // The constructor renames the table and the destructor renames it back, so the name is
        // restored before TearDown() even when an ASSERT leaves the test early.
        TableAway() {
            finish(db().executeScript(
                QStringLiteral("ALTER TABLE adhoc_form_schema RENAME TO adhoc_form_schema_away;")));
        }
        ~TableAway() {
            finish(db().executeScript(
                QStringLiteral("ALTER TABLE adhoc_form_schema_away RENAME TO adhoc_form_schema;")));
        }
    } away;
    click(body->addControl());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return std::holds_alternative<GetFormDefinitionListFailedState>(formActions_->state());
        },
        remainingTestWaitMs()));
    // A dialog would open in answer to the new state, so the widgets get time to react before its
    // absence is checked.
    settleAll();
    EXPECT_TRUE(openDialogs().isEmpty());
    EXPECT_EQ(body->shown(), FormDetailsContainer::Shown::forms);
    EXPECT_EQ(partIdsOf(*body), before);
}

TEST_F(FormDetailsPanelTest, DeleteControlsLieOnEveryViewButTheFirstWhileTheJobIsOpen) {
    for (bool completed : {false, true}) {
        SCOPED_TRACE(completed ? "completed job" : "open job");
        TearDown();
        SetUp();
        if (completed) {
            completeJob();
        }
        insertPart(kValid);
        insertAdhocForm(kExtraDefinition, kExtraKey);
        addPart();
        addPart();
        FormDetailsContainer* body = open();
        ASSERT_EQ(body->shownModels().size(), 3u);
        if (completed) {
            EXPECT_TRUE(body->deleteControls().isEmpty());
            continue;
        }
        ASSERT_EQ(body->deleteControls().size(), 2);
        // Controls are counted from the second view: control 0 belongs to model 1 and control 1 to
        // model 2.
        EXPECT_EQ(body->deleteControls()[0]->jobFormPartId(), body->shownModels()[1].jobFormPartId);
        EXPECT_EQ(body->deleteControls()[1]->jobFormPartId(), body->shownModels()[2].jobFormPartId);
        EXPECT_TRUE(body->deleteControls()[0]->hasPicture());
        // Over the top right corner of its form.
        QWidget* control = body->deleteControls()[0];
        // Climbs two parents from the control to the frame of the form, so it relies on exactly
        // one widget lying between them.
        QWidget* frame = control->parentWidget()->parentWidget();
        const QPoint corner = control->mapTo(frame, QPoint(control->width(), 0));
        EXPECT_EQ(corner, QPoint(frame->width() - FormPartDeleteControl::kInset,
                                 FormPartDeleteControl::kInset));
    }
}

TEST_F(FormDetailsPanelTest, TheJobsOwnFormCannotBeDeleted) {
    insertPart(kValid);
    insertPart(kValid);
    FormDetailsContainer* body = open();
    // Both rows belong to the job's own form. The second gets a delete control from its place in
    // the list, and only the tap shows that it may not be removed.
    ASSERT_EQ(body->deleteControls().size(), 1);
    click(body->deleteControls().front());
    QDialog* alert = body->openDialog();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Error"));
    const auto* text = alert->findChild<QLabel*>(QStringLiteral("alertDialogText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Cannot delete the original form."));
    click(buttonOf(alert, QStringLiteral("OK")));
    EXPECT_TRUE(openDialogs().isEmpty());
    EXPECT_EQ(partsOf().size(), 2u);
    EXPECT_EQ(stateName(), QStringLiteral("FormGeneratedSuccessState"));
}

TEST_F(FormDetailsPanelTest, CancelKeepsThePartAndRemoveDeletesExactlyTheTappedOne) {
    const std::int64_t own = insertPart(kValid);
    insertAdhocForm(kExtraDefinition, kExtraKey);
    addPart();
    addPart();
    FormDetailsContainer* body = open();
    // Holds three ids in the order shown: the own form, then the two added parts. Delete control 0
    // belongs to before[1], so own and before[2] must remain.
    const QList<std::int64_t> before = partIdsOf(*body);
    ASSERT_EQ(before.size(), 3);

    click(body->deleteControls()[0]);
    auto* question = qobject_cast<RemoveFormPartDialog*>(body->openDialog());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->windowTitle(), QStringLiteral("Remove item"));
    click(question->cancelButton());
    EXPECT_TRUE(openDialogs().isEmpty());
    EXPECT_EQ(partIdsOf(*body), before);

    click(body->deleteControls()[0]);
    question = qobject_cast<RemoveFormPartDialog*>(body->openDialog());
    ASSERT_NE(question, nullptr);
    // The dialog may be deleted once the removal is done, and the QPointer then turns null instead
    // of dangling.
    QPointer<RemoveFormPartDialog> watched(question);
    // A second press while the deletion runs removes nothing more.
    QTest::mouseClick(question->removeButton(), Qt::LeftButton);
    // The press above goes straight through QTest, because click() would settle afterwards and the
    // deletion could be over before the disabled buttons are seen.
    EXPECT_FALSE(question->removeButton()->isEnabled());
    EXPECT_FALSE(question->cancelButton()->isEnabled());
    QTest::mouseClick(question->removeButton(), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([body] { return body->shownModels().size() == 2; }, remainingTestWaitMs()));
    settleAll();
    EXPECT_TRUE(watched.isNull() || !watched->isVisible());
    EXPECT_EQ(partIdsOf(*body), (QList<std::int64_t>{own, before[2]}));
    const std::vector<std::int64_t> stored = partsOf();
    EXPECT_EQ(stored, (std::vector<std::int64_t>{own, before[2]}));
    EXPECT_EQ(historyRowsOf(before[1]), 0);
}

TEST_F(FormDetailsPanelTest, AFailedGenerationShowsItsMessageInTheErrorStyle) {
    insertPart(kValid);
    FormDetailsContainer* body = open();
    // A part whose form definition is gone cannot be opened.
    finish(db().execute(QStringLiteral("DELETE FROM form_schema WHERE id = ?"), {SqlValue(kForm)}));
    // The engines opened before are dropped too, so that the new generation has to read the
    // missing definition.
    FormEngineManager::clearAll();
    finish(formActions_->generateForm(kJob));
    settleAll();
    ASSERT_EQ(stateName(), QStringLiteral("FormGeneratedFailureState"));
    ASSERT_EQ(body->shown(), FormDetailsContainer::Shown::failure);
    QLabel* failure = body->failureLabel();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->text(), std::get<FormGeneratedFailureState>(formActions_->state()).message);
    EXPECT_FALSE(failure->text().isEmpty());
    // The mask leaves vertical alignment flags out of the comparison.
    EXPECT_EQ(failure->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(failure->palette().color(QPalette::WindowText), QColor(0xE6, 0x00, 0x60));
    EXPECT_EQ(failure->font().pointSizeF(), FigmaTextTheme::DisplayM().toFont().pointSizeF());
}

TEST_F(FormDetailsPanelTest, ShownDuringASaveItWaitsAndThenShowsTheNewGeneration) {
    const std::int64_t part = insertPart(kValid);
    FormEngineManager::clearAll();
    finish(formActions_->generateForm(kJob));
    auto page = std::make_shared<FormDetailsRootContainer>(
        std::get<FormGeneratedSuccessState>(formActions_->state()).formBuilderModels);
    // Moves the form actions on from the generated state, so the models held by the page are older
    // than the state its body will find.
    finish(formActions_->saveForm(JobFormParams{kJob, kForm}));
    ASSERT_EQ(stateName(), QStringLiteral("SaveFormSuccessState"));
    page_ = page;
    // Done by hand rather than with show(), which settles at the end and could run past the
    // progress view checked below.
    page_->initRootContainer(root_.get(), new JobFormCloseButton({}), host_);
    auto* body = qobject_cast<FormDetailsContainer*>(page_->detailsContainer());
    root_->layout()->addWidget(body);
    body->show();
    EXPECT_EQ(body->shown(), FormDetailsContainer::Shown::progress);
    ASSERT_TRUE(
        QTest::qWaitFor([body] { return body->shown() == FormDetailsContainer::Shown::forms; },
                        remainingTestWaitMs()));
    EXPECT_EQ(partIdsOf(*body), (QList<std::int64_t>{part}));
}

TEST_F(FormDetailsPanelTest, AViewBuilderThatThrowsShowsTheErrorCardInItsPlace) {
    insertPart(kValid);
    insertPart(kValid);
    FormEngineManager::clearAll();
    finish(formActions_->generateForm(kJob));
    std::vector<FormBuilderModel> models =
        std::get<FormGeneratedSuccessState>(formActions_->state()).formBuilderModels;
    // The failure comes when the view is built, not when the forms are generated, so the broken
    // model sits beside a good one.
    models[1].builder = [](quillmere::ViewContext&) -> std::unique_ptr<quillmere::ElementView> {
        throw std::runtime_error("broken form");
    };
    FormDetailsContainer body(kForm, kJob);
    // The body lives on the stack although the layout makes root_ its parent; it is destroyed at
    // the end of the test, before root_, and takes itself off its parent.
    root_->layout()->addWidget(&body);
    const QList<QWidget*> views = body.getFormDisplayList(&body, models);
    ASSERT_EQ(views.size(), 2);
    EXPECT_EQ(qobject_cast<ErrorCard*>(views[0]), nullptr);
    // The card is looked up inside the second view, as it lies within a wrapper that keeps the
    // form's place.
    EXPECT_NE(views[1]->findChild<ErrorCard*>(), nullptr);
    // Deleted before the body, which drops them as children and does not delete them again.
    qDeleteAll(views);
}

TEST_F(FormDetailsPanelTest, AutoSaveSavesOnlyChangedAnswersOnceWithoutANotice) {
    const std::int64_t part = insertPart(kValid);
    open();
    // A first save gives the answers a stored row to compare with; without it, the automatic save
    // below could not be expected to find them unchanged.
    finish(save_->call(JobFormParams{kJob, kForm}));
    const std::int64_t rows = historyRowsOf(part);

    EXPECT_TRUE(finish(page_->autoSave()));
    // Completes true without writing: nothing to save is a success too, and the job list is not
    // told.
    EXPECT_EQ(historyRowsOf(part), rows);
    EXPECT_EQ(jobListRefreshes_, 0);

    answer(part, QStringLiteral("Pump 5"));
    // Two pages of the job leaving at once (a turn, a close) save it once.
    QCoro::Task<bool> first = page_->autoSave();
    // Starts before the first save is awaited, on a copy of the page, so both are under way for
    // the same job. Each completes true, yet the history grows by one row and the job list is
    // refreshed once.
    QCoro::Task<bool> second = page_->clone()->autoSave();
    EXPECT_TRUE(finish(std::move(first)));
    EXPECT_TRUE(finish(std::move(second)));
    EXPECT_EQ(historyRowsOf(part), rows + 1);
    EXPECT_EQ(latestRow(part)->data.contains(QStringLiteral("Pump 5")), true);
    EXPECT_EQ(jobListRefreshes_, 1);
    // The automatic save does not leave the state that a save through the form actions does, so
    // nothing that answers to that state runs.
    EXPECT_NE(stateName(), QStringLiteral("SaveFormSuccessState"));
}

TEST_F(FormDetailsPanelTest, AFailedAutoSaveCompletesFalseWithANoticeThatSaysWhy) {
    const std::int64_t part = insertPart(kValid);
    open();
    // The changed answer is needed: without it there would be nothing to write, and the save would
    // complete true as in the test before.
    answer(part, QStringLiteral("Pump 5"));
    failHistoryWritesOf(part);
    EXPECT_FALSE(finish(page_->autoSave()));
    EXPECT_EQ(stateName().isEmpty(), false);
    const quillmere::SnackBar* notice = quillmere::PageHost::of(root_.get())->snackBar();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("Form save failed: ")))
        << notice->text().toStdString();
    EXPECT_TRUE(notice->text().contains(QStringLiteral("disk full")))
        << notice->text().toStdString();
    EXPECT_EQ(notice->duration(), FormAutoSave::kNoticeWithReasonDuration);
    // No earlier save was made here, so a failed write leaves no row at all.
    EXPECT_EQ(historyRowsOf(part), 0);
}

TEST_F(FormDetailsPanelTest, ACopyDropsThePartKeysYetStillOffersTheAddControl) {
    offerParts({kExtraKey});
    insertPart(kValid);
    FormDetailsContainer* body = open();
    ASSERT_NE(body->addControl(), nullptr);
    const std::vector<FormBuilderModel> original = page_->containerData();
    auto copy = std::dynamic_pointer_cast<FormDetailsRootContainer>(page_->clone());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->containerData().size(), original.size());
    FormBuilderModel expected = original.front();
    expected.additionalPartKeys.clear();
    // Equal to the original apart from the dropped keys; the builder is checked on its own, since
    // the copy has to build views too.
    EXPECT_EQ(copy->containerData().front(), expected);
    EXPECT_TRUE(copy->containerData().front().builder);
    EXPECT_EQ(copy->viewKey(), IActionButton::kCloneWidgetKey);
    EXPECT_EQ(copy->containerHeader(), nullptr);
    EXPECT_FALSE(copy->currentScreenName().has_value());
    ASSERT_EQ(copy->actionButtons().size(), page_->actionButtons().size());
    for (QWidget* button : copy->actionButtons()) {
        EXPECT_EQ(qobject_cast<IActionButton*>(button)->viewKey(), IActionButton::kCloneWidgetKey);
    }
    auto* copiedBody = qobject_cast<FormDetailsContainer*>(copy->detailsContainer());
    ASSERT_NE(copiedBody, nullptr);
    EXPECT_NE(copiedBody->key(), body->key());
    EXPECT_EQ(copiedBody->primaryFormId(), kForm);
    root_->layout()->addWidget(copiedBody);
    copiedBody->show();
    settleAll();
    // The models of the copy hold no keys, so the control's presence shows that the body does not
    // depend on them alone.
    EXPECT_NE(copiedBody->addControl(), nullptr);
}

TEST_F(FormDetailsPanelTest, ThePageIsTitledAndCarriesSaveAndCompleteForItsFirstForm) {
    insertPart(kValid);
    open();
    EXPECT_EQ(page_->buildTitle()->title(), QStringLiteral("Data Capture"));
    ASSERT_EQ(page_->actionButtons().size(), 2);
    auto* save = qobject_cast<IActionButton*>(page_->actionButtons()[0]);
    auto* complete = qobject_cast<IActionButton*>(page_->actionButtons()[1]);
    ASSERT_NE(save, nullptr);
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(save->look()->label(), QStringLiteral("Save"));
    EXPECT_EQ(complete->look()->label(), QStringLiteral("Complete"));
    // A second initialisation appends, as the page keeps what it had.
    page_->initRootContainer(root_.get(), new JobFormCloseButton({}), host_);
    // Two buttons from open() and two more from the second call make four; nothing is replaced.
    EXPECT_EQ(page_->actionButtons().size(), 4);
}

TEST_F(FormDetailsPanelTest, APageWithoutTheJobsOwnFormTakesItsFirstForm) {
    FormBuilderModel part;
    part.jobId = kJob;
    part.formId = 77;
    part.isFormPart = true;
    FormDetailsRootContainer parts({part});
    // No model is the job's own form, so the first one, with form id 77, stands in as the primary.
    EXPECT_EQ(parts.primaryFormId(), 77);
    EXPECT_EQ(parts.jobId(), kJob);
    FormDetailsRootContainer none({});
    EXPECT_EQ(none.primaryForm(), nullptr);
    // With no forms there is nothing to save, and that counts as done.
    EXPECT_TRUE(finish(none.autoSave()));
    none.addActionButtons(nullptr, {}, {});
    EXPECT_TRUE(none.actionButtons().isEmpty());
}

TEST_F(FormDetailsPanelTest, AFailedRemovalLeavesTheFormsAsTheyWereWithNoDialog) {
    insertPart(kValid);
    insertAdhocForm(kExtraDefinition, kExtraKey);
    addPart();
    FormDetailsContainer* body = open();
    const QList<std::int64_t> before = partIdsOf(*body);
    // The trigger aborts each delete of a part row, so the removal fails in the database after the
    // question has been answered.
    finish(db().executeScript(
        QStringLiteral("CREATE TRIGGER failing_history BEFORE DELETE ON job_form_part_schema "
                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END;")));
    click(body->deleteControls().front());
    auto* question = qobject_cast<RemoveFormPartDialog*>(body->openDialog());
    ASSERT_NE(question, nullptr);
    click(question->removeButton());
    ASSERT_TRUE(QTest::qWaitFor([this] { return openDialogs().isEmpty(); }, remainingTestWaitMs()));
    settleAll();
    // The dialog closes although the removal failed, and the two forms keep their ids and their
    // order.
    EXPECT_EQ(partIdsOf(*body), before);
    EXPECT_EQ(body->shown(), FormDetailsContainer::Shown::forms);
    EXPECT_EQ(partsOf().size(), 2u);
}

TEST_F(FormDetailsPanelTest, ADialogDoesNotOutliveTheFormsItWasOpenedOver) {
    insertPart(kValid);
    insertAdhocForm(kExtraDefinition, kExtraKey);
    addPart();
    FormDetailsContainer* body = open();
    click(body->deleteControls().front());
    ASSERT_EQ(openDialogs().size(), 1);
    // Hiding the body is enough to close its dialog, and closing it this way removes no part.
    body->hide();
    settleAll();
    EXPECT_TRUE(openDialogs().isEmpty());
    EXPECT_EQ(partsOf().size(), 2u);
}

// The drawer's saving of the page it shows, with the real forms page: paused, replaced, gone.
class FormDetailsPanelInTheDrawerTest : public FormDetailsPanelFixture {
protected:
    void SetUp() override {
        FormDetailsPanelFixture::SetUp();
        sl().registerFactory<WindowCubit>([] { return std::make_shared<WindowCubit>(); });
        sl().registerLazySingleton<DrawerHeightNotifier>(
            [] { return std::make_shared<DrawerHeightNotifier>(); });
        sl().registerLazySingleton<DrawerBloc>([] { return std::make_shared<DrawerBloc>(); });
        DrawerWidget::setCurrentDrawerState(DrawerInitialState());
        DetailsWidgetStateManagerRegistry::registerStateManager<JobPage>(
            std::make_shared<IDetailsWidgetStateManager>());
        screen_ = std::make_unique<QWidget>();
        provideRootStateHolders(*new TopLevelBlocs(screen_.get()));
        screen_->resize(400, 800);
        screen_->show();
        drawer_ = std::make_shared<DrawerWidget>();
        view_ = new DrawerWidgetView(drawer_, screen_.get());
        part_ = insertPart(kValid);
        FormEngineManager::clearAll();
        finish(formActions_->generateForm(kJob));
        // A copy of the generated models, so each page built by formsPage() starts from the same
        // list whatever state follows.
        models_ = std::get<FormGeneratedSuccessState>(formActions_->state()).formBuilderModels;
        // Gives the part a first history row, so the tests can count how many rows each later save
        // adds.
        finish(save_->call(JobFormParams{kJob, kForm}));
    }
    void TearDown() override {
        // Destroying the screen takes the drawer's view with it, and the end of the view saves a
        // changed page; the settling lets that run before the base fixture is torn down.
        screen_.reset();
        settleAll();
        DrawerWidget::setCurrentDrawerState(DrawerInitialState());
        FormDetailsPanelFixture::TearDown();
    }
    void load(std::shared_ptr<RootContainer> page) {
        ASSERT_TRUE(finish(drawer_->loadContent(std::move(page), screen_.get())));
        settleAll();
    }
    std::shared_ptr<FormDetailsRootContainer> formsPage() {
        auto page = std::make_shared<FormDetailsRootContainer>(models_);
        page->initRootContainer(screen_.get(), new JobFormCloseButton({}), drawer_);
        return page;
    }
    // Until the saves started by the drawer have left the part this many history rows.
    void waitForSaves(std::int64_t rows) {
        // Accepts more rows than asked for, so a save too many ends the wait as well; the last
        // settling lets a late one arrive, and the caller's exact comparison then catches it.
        EXPECT_TRUE(waitUntil(
            [&] {
                settleAll();
                return historyRowsOf(part_) >= rows;
            },
            "the form saved"));
        settleAll();
    }

    std::unique_ptr<QWidget> screen_;
    std::shared_ptr<DrawerWidget> drawer_;
    // Owned by screen_ unless a test deletes it first and sets it to null.
    DrawerWidgetView* view_ = nullptr;
    std::int64_t part_ = 0;
    std::vector<FormBuilderModel> models_;
};

TEST_F(FormDetailsPanelInTheDrawerTest, EachTriggerSavesTheChangedFormOnce) {
    // Every count is relative to this number: pausing the app gives rows + 1, replacing the page
    // rows + 2, and destroying the view rows + 3.
    const std::int64_t rows = historyRowsOf(part_);
    load(formsPage());
    answer(part_, QStringLiteral("Pump 5"));
    view_->autoSave().lifecycleObserver().didChangeAppLifecycleState(AppLifecycleState::paused);
    waitForSaves(rows + 1);
    EXPECT_EQ(historyRowsOf(part_), rows + 1);

    answer(part_, QStringLiteral("Pump 6"));
    load(std::make_shared<JobPage>(QStringLiteral("Pump station")));
    waitForSaves(rows + 2);
    EXPECT_EQ(historyRowsOf(part_), rows + 2);

    std::shared_ptr<FormDetailsRootContainer> again = formsPage();
    load(again);
    // Shown after a save, the page opens the forms again first.
    auto* body = qobject_cast<FormDetailsContainer*>(again->detailsContainer());
    ASSERT_TRUE(
        QTest::qWaitFor([body] { return body->shown() == FormDetailsContainer::Shown::forms; },
                        remainingTestWaitMs()));
    // Answered only now, so the text goes into the engine the page has just opened and not into
    // the one before it.
    answer(part_, QStringLiteral("Pump 7"));
    // Deleting the view takes it off its parent, so the screen does not delete it again in
    // TearDown().
    delete view_;
    view_ = nullptr;
    waitForSaves(rows + 3);
    EXPECT_EQ(historyRowsOf(part_), rows + 3);
    EXPECT_TRUE(latestRow(part_)->data.contains(QStringLiteral("Pump 7")));
}

}  // namespace form_details_panel_cases
}  // namespace tarnwell::testing
