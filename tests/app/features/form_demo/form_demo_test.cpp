// The form demo offscreen: every shipped demo form opens in the one demo engine, a start that
// cannot open its form fails and the next one works, the page's two actions and leaving it, and
// the account screen's test options driving it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "core/presentation/notifier/mock_crash_sync_notifier.h"
#include "core/presentation/screens/error_card.h"
#include "core/presentation/widgets/buttons/figma_round_button_large.h"
#include "features/form_demo/data/repositories/form_demo_repository.h"
#include "features/users/user_profile/presentation/widgets/form_demo_option_state.h"
#include "features/users/user_profile/presentation/widgets/test_option_section.h"
#include "form_demo_fixture.h"
#include "quillmere/src/element_widgets/form/form_summary_page.h"
#include "quillmere/src/reusable_widgets/snack_bar.h"
#include "test_deadline.h"

namespace tarnwell::testing {
namespace form_demo_cases {

using quillmere::FormSummaryPage;

// The id the asset's definition gives its form.
QString definitionIdOf(const QString& name) {
    QFile file(QDir(QStringLiteral(TARNWELL_ASSETS_DIR))
                   .filePath(QStringLiteral("assets/") + name + QStringLiteral(".json")));
    // A missing file, text that does not parse, a top level that is no object and an object
    // without an id all end as an empty string, which the caller checks before it starts the demo.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The last argument turns exceptions off: bad text gives a discarded value, for which
    // is_object() is false.
    const auto json = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
    return json.is_object() ? QString::fromStdString(json.value("id", std::string())) : QString();
}

class FormDemoTest : public FormDemoFixture {
protected:
    // The selected form is static and would carry over into the next test, where the account
    // section is expected to begin with its default demo.
    void TearDown() override {
        FormDemoOptionState::setSelectedForm({});
        FormDemoFixture::TearDown();
    }

    // Null when the top page is of another kind, so a test can tell that no summary was pushed.
    FormSummaryPage* topSummary() { return qobject_cast<FormSummaryPage*>(host()->topPage()); }
};

// Runs each offered name through one window and one holder. The expected id is read straight from
// the asset file, so the engine's answer is compared with something the engine did not produce.
// Each round leaves its page at the end, so the next one begins from the initial state with no
// page left over.
TEST_F(FormDemoTest, EveryOfferedDemoOpensInTheOneDemoEngineWithTheSampleAddress) {
    window_.resize(412, 860);
    window_.show();
    for (const QString& name : FormDemoOptionState::formNames()) {
        SCOPED_TRACE(name.toStdString());
        const QString id = definitionIdOf(name);
        ASSERT_FALSE(id.isEmpty()) << "the asset is missing or has no form id";
        FormDemoBuilderPage* page = start(name);
        ASSERT_NE(page, nullptr) << "the demo did not open";
        // A reference into the holder's state, which the back click below replaces, so the model
        // is checked before the page is left.
        const FormBuilderModel& model = std::get<FormDemoSuccess>(bloc_->state()).model;
        EXPECT_EQ(model.jobId, 1);
        EXPECT_EQ(model.formId, 1);
        EXPECT_EQ(model.jobFormPartId, 0);
        EXPECT_EQ(model.name, QStringLiteral("Test Form"));
        EXPECT_FALSE(model.isFormPart || model.isCompleted || model.isJobCompleted);
        EXPECT_TRUE(model.values.isEmpty() && model.rawData.isEmpty());
        // The engine is shared by all rounds; the id shows that it now holds this demo and not the
        // one before.
        EXPECT_EQ(FormEngineManager::singletonFormEngine()->formId().value_or(QString()), id);
        EXPECT_EQ(qobject_cast<ErrorCard*>(page->formView()), nullptr) << "the form has no view";
        EXPECT_EQ(host()->topPage(), page);
        EXPECT_EQ(page->bloc(), bloc_) << "the page takes the holder the window provides";
        page->backButton()->click();
        settle();
        EXPECT_TRUE(std::holds_alternative<FormDemoInitial>(bloc_->state()));
    }
}

// Opens two different demos one after the other. The engine must stay the same object while its
// form changes, so both the engine's form id and the labels on the page are checked.
TEST_F(FormDemoTest, AnotherDemoStartedAgainOpensInTheSameEngineAndShowsTheNewForm) {
    window_.resize(412, 860);
    window_.show();
    FormDemoBuilderPage* first =
        start(QStringLiteral("list_selector_vertical_option_radio_buttons"));
    ASSERT_NE(first, nullptr);
    const auto engine = FormEngineManager::singletonFormEngine();
    first->backButton()->click();
    settle();

    FormDemoBuilderPage* second = start(QStringLiteral("one_section_in_a_part"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(FormEngineManager::singletonFormEngine(), engine);
    // The asset name and the form id are separate things: the file one_section_in_a_part defines
    // the form one_section.
    EXPECT_EQ(engine->formId().value_or(QString()), QStringLiteral("one_section"));
    QStringList captions;
    for (const QLabel* label : second->formView()->findChildren<QLabel*>()) {
        captions << label->text();
    }
    // The label texts are joined into one string, so "Site name" is found even when its label
    // holds more than those words. The second check makes sure that no label with the other
    // question is in the new view.
    EXPECT_TRUE(captions.join('|').contains(QStringLiteral("Site name")))
        << captions.join('|').toStdString();
    EXPECT_FALSE(captions.join('|').contains(QStringLiteral("How was the site reached?")));
    // One page means that the first demo's page was really removed and not just covered.
    EXPECT_EQ(host()->pages().size(), 1u);
}

// Puts broken assets and one good one into a temporary folder. The same holder goes through all
// the failures before the good start, which shows that a failed start leaves nothing behind that
// blocks the next.
TEST_F(FormDemoTest, AStartThatCannotOpenItsFormFailsAndAnotherStartWorks) {
    QTemporaryDir assets;
    ASSERT_TRUE(assets.isValid());
    QDir(assets.path()).mkpath(QStringLiteral("assets"));
    // The file closes when the lambda returns, so its text is on disk before a demo reads it. A
    // failed assertion inside leaves only the lambda, not the test.
    const auto write = [&](const char* name, const QByteArray& text) {
        QFile file(QDir(assets.path()).filePath(QStringLiteral("assets/%1.json").arg(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // Three ways to be unusable: JSON that stops in the middle, a file with no bytes, and valid
    // JSON whose top level is an array. The name no_such_demo in the loop adds a fourth, a file
    // that does not exist.
    write("cut_short", R"({"type": "dynamic_form", "id": "cut", "args": {"children": [)");
    write("empty", "");
    write("not_an_object", "[1, 2, 3]");
    // The good asset lies beside the broken ones, so the last start needs no change of folder.
    QFile::copy(QDir(QStringLiteral(TARNWELL_ASSETS_DIR)).filePath("assets/dropdown_list.json"),
                QDir(assets.path()).filePath("assets/dropdown_list.json"));
    AppAssets::setFolder(assets.path());

    for (const char* broken : {"no_such_demo", "cut_short", "empty", "not_an_object"}) {
        SCOPED_TRACE(broken);
        // Preparing must bring the holder back to initial, even after the failure of the round
        // before and even for a name without a file. The failure shows only when the demo is
        // performed.
        send(PrepareFormDemoEvent{QString::fromLatin1(broken)});
        EXPECT_TRUE(std::holds_alternative<FormDemoInitial>(bloc_->state()));
        send(PerformFormDemoEvent{});
        const auto* failure = std::get_if<FormDemoFailure>(&bloc_->state());
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->message, QStringLiteral("Form Demo failed."));
    }
    // The events are sent directly because only the state and the engine matter here; start()
    // would also push a page.
    send(PrepareFormDemoEvent{QStringLiteral("dropdown_list")});
    send(PerformFormDemoEvent{});
    EXPECT_TRUE(std::holds_alternative<FormDemoSuccess>(bloc_->state()));
    EXPECT_EQ(FormEngineManager::singletonFormEngine()->formId().value_or(QString()),
              QStringLiteral("dropdowns"));
}

// Two failures compare equal whatever their messages are, so code that compares states cannot tell
// a second failure from the first. Successes compare by model: a default model and one named
// "Other" are different states.
TEST_F(FormDemoTest, FailureStatesAreAllEqualAndSuccessesDifferByTheirModel) {
    EXPECT_EQ(FormDemoState(FormDemoFailure{}),
              FormDemoState(FormDemoFailure{QStringLiteral("x")}));
    EXPECT_NE(FormDemoState(FormDemoFailure{}), FormDemoState(FormDemoInitial{}));
    FormBuilderModel other;
    other.name = QStringLiteral("Other");
    EXPECT_NE(FormDemoState(FormDemoSuccess{}), FormDemoState(FormDemoSuccess{other}));
}

// Clicks the validated action twice, before and after the required answer is typed, and then the
// data action. The page count proves that the first click pushed nothing; the summary on top
// proves the other two.
TEST_F(FormDemoTest, ShowValidatedPushesTheSummaryOnlyOnceTheRequiredAnswerIsGiven) {
    window_.resize(412, 860);
    window_.show();
    FormDemoBuilderPage* page = start(QStringLiteral("one_section_in_a_part"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->showValidatedButton()->toolTip(), QStringLiteral("Show validated"));
    EXPECT_EQ(page->showDataButton()->toolTip(), QStringLiteral("Show data"));
    EXPECT_EQ(page->titleLabel()->text(), QStringLiteral("Dynamic Form Demo"));

    page->showValidatedButton()->click();
    settle();
    EXPECT_EQ(host()->pages().size(), 1u) << "nothing pushed while the site name is empty";

    auto* siteName = page->formView()->findChild<QLineEdit*>();
    ASSERT_NE(siteName, nullptr);
    siteName->setFocus();
    // Typed key by key, so the field sends the signals of a user's edit, which setText() would not
    // all do.
    QTest::keyClicks(siteName, QStringLiteral("Pump 4"));
    settle();
    page->showValidatedButton()->click();
    settle();
    FormSummaryPage* validated = topSummary();
    ASSERT_NE(validated, nullptr);
    EXPECT_TRUE(validated->valuesOnly()) << "marked validated";
    // The answer is looked for as a JSON pair under its field id, not just as the text "Pump 4".
    EXPECT_TRUE(validated->text().contains(QStringLiteral("\"site_name\": \"Pump 4\"")))
        << validated->text().toStdString();
    // With the first summary gone, the next topSummary() can only find the one pushed by the data
    // action.
    host()->pop(validated);
    settle();

    page->showDataButton()->click();
    settle();
    FormSummaryPage* data = topSummary();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->valuesOnly());
    EXPECT_TRUE(data->text().contains(FormDemoRepository::kSampleEmailAddress))
        << data->text().toStdString();
}

// Back in every way a page can be left: its arrow, the system back request and the host's pop.
TEST_F(FormDemoTest, LeavingThePageReturnsTheHolderToInitial) {
    window_.resize(1280, 800);
    window_.show();
    // Each entry pairs a name for the failure trace with one way to leave. All of them take the
    // page so that they share one type, though only the arrow uses it.
    const std::vector<std::pair<const char*, std::function<void(FormDemoBuilderPage*)>>> ways{
        {"arrow",
         [](FormDemoBuilderPage* page) {
             page->backButton()->click();
         }},
        {"back request",
         [this](FormDemoBuilderPage*) {
             finish(host()->handleBackRequest());
         }},
        {"host pop",
         [this](FormDemoBuilderPage*) {
             host()->maybePop();
         }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        FormDemoBuilderPage* page = start(QStringLiteral("reference_text_basic"));
        ASSERT_NE(page, nullptr);
        // Success is asserted before leaving, so the initial state found afterwards must come from
        // leaving the page.
        ASSERT_TRUE(std::holds_alternative<FormDemoSuccess>(bloc_->state()));
        leave(page);
        settle();
        EXPECT_TRUE(host()->pages().empty());
        EXPECT_TRUE(std::holds_alternative<FormDemoInitial>(bloc_->state()));
    }
}

// Drives the demo through the account section's own widgets. The section has a state holder of its
// own, so these tests wait on that one and not on the fixture's bloc_.
class AccountFormDemoOptionsTest : public FormDemoTest {
protected:
    TestOptionSection* showSection() {
        auto* section = new TestOptionSection(std::make_shared<MockCrashSyncNotifier>(), &window_);
        window_.resize(412, 860);
        // The section is sized by hand, as the fixture gives the window no layout that would do
        // it.
        section->resize(412, 400);
        window_.show();
        settle();
        return section;
    }
    static void choose(TestOptionSection* section, const QString& name) {
        // Setting the text from code changes the box but does not emit textActivated, which Qt
        // keeps for a choice made by the user. The signal is therefore emitted by hand.
        section->formDemoOption()->setCurrentText(name);
        emit section->formDemoOption()->textActivated(name);
    }
    static void pressFormDemo(TestOptionSection* section) {
        QTest::mouseClick(section->formDemoButton(), Qt::LeftButton);
        // The wait is on the section's holder; send() would watch bloc_, which this click does not
        // use. settle() then lets the page or the message appear.
        ASSERT_TRUE(
            QTest::qWaitFor([section] { return section->formDemoBloc()->runningHandlers() == 0; },
                            remainingTestWaitMs()));
        settle();
    }
};

// Opens two demos in turn from one section. The page must use the section's holder, and the choice
// must also reach the shared option state.
TEST_F(AccountFormDemoOptionsTest, TheChosenDemoOpensOnItsPageWithTheSectionsOwnHolder) {
    TestOptionSection* section = showSection();
    ASSERT_NE(section->formDemoBloc(), nullptr);
    EXPECT_NE(section->formDemoBloc(), bloc_) << "one holder per view that asks";
    // Checked before a choice is made, so this is the section's default.
    EXPECT_EQ(section->formDemoBloc()->selectedDemo(), QStringLiteral("location_signature_photo"));

    choose(section, QStringLiteral("dropdown_list"));
    pressFormDemo(section);
    auto* page = qobject_cast<FormDemoBuilderPage*>(host()->topPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->bloc(), section->formDemoBloc());
    EXPECT_EQ(FormEngineManager::singletonFormEngine()->formId().value_or(QString()),
              QStringLiteral("dropdowns"));
    EXPECT_EQ(FormDemoOptionState::selectedForm(), QStringLiteral("dropdown_list"));

    page->backButton()->click();
    settle();
    EXPECT_TRUE(std::holds_alternative<FormDemoInitial>(section->formDemoBloc()->state()));
    // The section is used again after its page was left, so the second demo goes through the same
    // holder as the first.
    choose(section, QStringLiteral("brick_selector"));
    pressFormDemo(section);
    ASSERT_NE(qobject_cast<FormDemoBuilderPage*>(host()->topPage()), nullptr);
    EXPECT_EQ(FormEngineManager::singletonFormEngine()->formId().value_or(QString()),
              QStringLiteral("bricks"));
}

TEST_F(AccountFormDemoOptionsTest, ADemoThatCannotOpenSaysSoAndOpensNoPage) {
    // An empty folder makes any demo name fail, so the section's default is pressed without a
    // choice.
    QTemporaryDir noAssets;
    AppAssets::setFolder(noAssets.path());
    TestOptionSection* section = showSection();
    pressFormDemo(section);
    EXPECT_TRUE(host()->pages().empty());
    ASSERT_NE(host()->snackBar(), nullptr);
    EXPECT_EQ(host()->snackBar()->text(), QStringLiteral("Form Demo failed."));
}

}  // namespace form_demo_cases
}  // namespace tarnwell::testing
