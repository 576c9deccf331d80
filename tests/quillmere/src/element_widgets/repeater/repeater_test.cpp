/*
 * Opens whole forms holding repeaters, drives them with clicks and key events, and compares the
 * instances shown, the numbers in the repeater's model and the values in the store. An instance's
 * number is part of its keys, so rep[2].q belongs to instance 2 wherever that stands in the list,
 * and adding or removing others must not change it. The model is stored under a key such as
 * rep^!repeaterState, and marks such as ~!error stand beside the answers. Tests that open several
 * forms put in a new engine before opening the next, so that only the answers given to open()
 * carry over.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <functional>

#include "quillmere/src/element_widgets/element_error_panel.h"
#include "quillmere/src/element_widgets/layout_group/layout_group_widget.h"
#include "quillmere/src/reusable_widgets/expand_icon.h"
#include "repeater_fixture.h"
#include "support/printers.h"

namespace quillmere::testing {
namespace {

using Numbers = std::vector<qint64>;

// The table's lambdas are written in a class derived from this one but work through a RepeaterTest
// reference, which gives them no access to protected members. The using lines make the helpers
// public; a step that needs another protected helper needs a line here too.
class RepeaterTest : public RepeaterFixture {
public:
    // For the steps of the edge-case table.
    using RepeaterFixture::add;
    using RepeaterFixture::instance;
    using RepeaterFixture::modelled;
    using RepeaterFixture::openRemoveDialog;
    using RepeaterFixture::question;
    using RepeaterFixture::remove;
    using RepeaterFixture::repeater;
    using RepeaterFixture::settle;
    using RepeaterFixture::shownInstances;
    using RepeaterFixture::showsAddButton;
    using RepeaterFixture::stored;
    using RepeaterFixture::type;

    // The instance has to exist: instance() gives null for an unknown id, and the result is used
    // unchecked. The same holds for hasRemoveButton().
    QString titleOf(const QString& instanceId) const {
        return instance(instanceId)->titleLabel()->text();
    }
    bool hasRemoveButton(const QString& instanceId) const {
        return instance(instanceId)->removeButton() != nullptr;
    }
};

// One row of the repeater's edge cases: a definition, what is stored before it opens, and the
// steps and checks through the widgets and the store.
struct EdgeCase {
    const char* behaviour;
    // Written without the outer braces, as repeaterForm() expects; an empty string gives a
    // repeater with nothing but its template.
    QString args;
    QString child = kRoomTemplate;
    // Runs once the row's form is open. A failed ASSERT inside it leaves only this function, so
    // the following rows still run.
    std::function<void(RepeaterTest&)> check;
};

TEST_F(RepeaterTest, EdgeCasesThroughTheWidgetsAndTheStore) {
    const std::vector<EdgeCase> cases = {
        {"two defaults start instances 0 and 1 with the template's title",
         R"("repeaterDefaults": ["Kitchen", "Hall"])", kRoomTemplate,
         [](RepeaterTest& t) {
             EXPECT_EQ(t.shownInstances(), QStringList({"rep[0].instance", "rep[1].instance"}));
             EXPECT_EQ(t.titleOf("rep[0].instance"), "Room");
             t.type("rep[1].q", "tiled");
             EXPECT_EQ(t.stored("rep[1].q"), Value("tiled"));
             EXPECT_TRUE(t.stored("rep[0].q").isNull());
             // The model is kept in the same store as the answers, as an object and not as text,
             // so it is fetched by its type.
             const auto* state = t.stored("rep^!repeaterState").as<RepeaterState>();
             ASSERT_NE(state, nullptr);
             EXPECT_EQ(state->indexes(), Numbers({0, 1}));
         }},
        {"a template without a title shows Heading Left Blank",
         R"("repeaterDefaults": ["Kitchen"])",
         R"({"type": "repeater_layout_group", "args": {"children": []}})",
         [](RepeaterTest& t) {
             EXPECT_EQ(t.titleOf("rep[0].instance"), "Heading Left Blank");
         }},
        {"no defaults: only the add button", "", kRoomTemplate,
         [](RepeaterTest& t) {
             EXPECT_TRUE(t.shownInstances().isEmpty());
             EXPECT_TRUE(t.showsAddButton());
             EXPECT_EQ(t.repeater()->addButton()->caption(), "Add");
         }},
        {"maxRepeats 0 never offers adding", R"("maxRepeats": 0)", kRoomTemplate,
         [](RepeaterTest& t) {
             // Zero is a real limit that allows no instance, unlike a negative number, which sets
             // no limit.
             EXPECT_FALSE(t.showsAddButton());
         }},
        {"maxRepeats 2 with two instances offers adding again after a removal",
         R"("repeaterDefaults": ["A", "B"], "maxRepeats": 2)", kRoomTemplate,
         [](RepeaterTest& t) {
             // The limit counts the instances held now, not those ever added: two of two hide the
             // button, and one of two brings it back.
             EXPECT_FALSE(t.showsAddButton());
             t.remove("rep[0].instance");
             EXPECT_TRUE(t.showsAddButton());
         }},
        {"removing the middle keeps the others' keys; the next add takes the highest plus one",
         R"("repeaterDefaults": ["A", "B", "C"])", kRoomTemplate,
         [](RepeaterTest& t) {
             t.type("rep[1].q", "one");
             t.type("rep[2].q", "two");
             t.remove("rep[1].instance");
             // Instance 2 keeps its number although it is now second in the list, so its answer
             // stays under the same key. The next number is the highest held plus one, 2 + 1 = 3,
             // and the gap at 1 is not filled.
             EXPECT_EQ(t.shownInstances(), QStringList({"rep[0].instance", "rep[2].instance"}));
             EXPECT_TRUE(t.stored("rep[1].q").isNull());
             EXPECT_EQ(t.stored("rep[2].q"), Value("two"));
             t.add();
             EXPECT_EQ(t.modelled(), Numbers({0, 2, 3}));
             EXPECT_EQ(t.shownInstances().last(), "rep[3].instance");
         }},
        {"removing the last lets the next add take its number again",
         R"("repeaterDefaults": ["A", "B", "C"])", kRoomTemplate,
         [](RepeaterTest& t) {
             // With 0 and 1 left, the highest plus one is 2 again. The removal therefore has to
             // clear rep[2].q, or the new instance would open with the old answer.
             t.type("rep[2].q", "gone");
             t.remove("rep[2].instance");
             t.add();
             EXPECT_EQ(t.modelled(), Numbers({0, 1, 2}));
             // The new instance 2 starts empty and open.
             EXPECT_TRUE(t.stored("rep[2].q").isNull());
             EXPECT_TRUE(t.instance("rep[2].instance")->instanceTile()->isExpanded());
         }},
        {"defaults that may not be removed have no remove button; added ones have",
         R"("repeaterDefaults": ["A", "B"], "canDeleteDefaults": false)", kRoomTemplate,
         [](RepeaterTest& t) {
             // The ban covers the instances that came from the defaults, here 0 and 1; instance 2
             // is added by the user and can go.
             EXPECT_FALSE(t.hasRemoveButton("rep[0].instance"));
             EXPECT_FALSE(t.hasRemoveButton("rep[1].instance"));
             t.add();
             EXPECT_TRUE(t.hasRemoveButton("rep[2].instance"));
         }},
        {"a hidden remove caption hides every remove button",
         R"("repeaterDefaults": ["A"], "removeButtonCaption": "[Hidden]")", kRoomTemplate,
         [](RepeaterTest& t) {
             EXPECT_FALSE(t.hasRemoveButton("rep[0].instance"));
             t.add();
             EXPECT_FALSE(t.hasRemoveButton("rep[1].instance"));
         }},
        {"the hidden mark in another case is an ordinary caption",
         R"("repeaterDefaults": ["A"], "removeButtonCaption": "[hidden]")", kRoomTemplate,
         [](RepeaterTest& t) {
             // Only the exact spelling [Hidden] hides the button. Any other caption is used as it
             // is, and it also begins the dialog's title.
             RemoveRepeatDialog* dialog = t.openRemoveDialog("rep[0].instance");
             ASSERT_NE(dialog, nullptr);
             EXPECT_EQ(dialog->windowTitle(), "[hidden] Repeater Instance");
             // openRemoveDialog() takes the first dialog it finds in the window, so one left open
             // here could be mistaken for a later one.
             dialog->reject();
         }},
        {"a hidden add caption hides the add button", R"("addButtonCaption": "[Hidden]")",
         kRoomTemplate,
         [](RepeaterTest& t) {
             EXPECT_FALSE(t.showsAddButton());
         }},
        {"the dialog's title and question; No changes nothing", R"("repeaterDefaults": ["A"])",
         kRoomTemplate,
         [](RepeaterTest& t) {
             t.type("rep[0].q", "kept");
             RemoveRepeatDialog* dialog = t.openRemoveDialog("rep[0].instance");
             ASSERT_NE(dialog, nullptr);
             EXPECT_EQ(dialog->windowTitle(), "Remove Repeater Instance");
             const QStringList texts = [dialog] {
                 QStringList all;
                 for (QLabel* label : dialog->findChildren<QLabel*>()) {
                     all.append(label->text());
                 }
                 return all;
             }();
             EXPECT_TRUE(texts.contains("Are you sure you want to remove this instance?"));
             QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
             t.settle();
             EXPECT_EQ(t.modelled(), Numbers({0}));
             EXPECT_EQ(t.stored("rep[0].q"), Value("kept"));
         }},
        {"a template with child gives each instance that one child", R"("repeaterDefaults": ["A"])",
         R"({"type": "repeater_layout_group", "args": {"title": "T", "child": )"
         R"({"type": "input_question", "id": "only", "args": {}}}})",
         [](RepeaterTest& t) {
             ASSERT_NE(t.question("rep[0].only"), nullptr);
             t.type("rep[0].only", "x");
             EXPECT_EQ(t.stored("rep[0].only"), Value("x"));
         }},
        {"a title with no value shows the model's heading", R"("repeaterDefaults": ["Kitchen"])",
         R"({"type": "repeater_layout_group", "args": {"title": "${repeater.missing}", )"
         R"("children": []}})",
         [](RepeaterTest& t) {
             // A title that is given but comes out without a value falls back to the model's
             // heading: the default's own text for a default instance, a fixed one for an added
             // instance. Without a title at all, the other fixed text is shown.
             EXPECT_EQ(t.titleOf("rep[0].instance"), "Kitchen");
             t.add();
             EXPECT_EQ(t.titleOf("rep[1].instance"), "Added another heading");
         }},
        {"$repeater. in a title becomes the instance's prefix", "",
         R"({"type": "repeater_layout_group", "args": {"title": "At $repeater.", )"
         R"("children": []}})",
         [](RepeaterTest& t) {
             // Four adds give the numbers 0 to 3. The final point belongs to the mark that is
             // replaced, and the prefix rep[3]. brings its own.
             for (int added = 0; added < 4; ++added) {
                 t.add();
             }
             EXPECT_EQ(t.titleOf("rep[3].instance"), "At rep[3].");
         }},
        {"maxRepeats far above what is held, and defaults that are no list",
         R"("maxRepeats": 1000000, "repeaterDefaults": "Kitchen")", kRoomTemplate,
         [](RepeaterTest& t) {
             // Defaults that are not a list count as none, so the text Kitchen makes no instance.
             // The large limit creates nothing in advance.
             EXPECT_TRUE(t.shownInstances().isEmpty());
             t.add();
             EXPECT_EQ(t.modelled(), Numbers({0}));
             EXPECT_TRUE(t.showsAddButton());
         }},
        {"a negative maxRepeats is no limit", R"("maxRepeats": -5)", kRoomTemplate,
         [](RepeaterTest& t) {
             for (int added = 0; added < 3; ++added) {
                 t.add();
             }
             EXPECT_EQ(t.modelled(), Numbers({0, 1, 2}));
             EXPECT_TRUE(t.showsAddButton());
         }},
    };
    for (const EdgeCase& row : cases) {
        SCOPED_TRACE(row.behaviour);
        // Without a new engine the answers and the model of the row before would still be in the
        // store. Unlike a failure inside a row's check, a form that does not open ends the whole
        // test.
        engine = FormsEngine::create({});
        ASSERT_NE(open(repeaterForm(row.args, row.child), {}, AppMode::dev, QSizeF(390, 1400)),
                  nullptr);
        ASSERT_NE(repeater(), nullptr);
        row.check(*this);
    }
}

TEST_F(RepeaterTest, TypingInOneInstanceSurvivesAddingAndRemovingOthers) {
    ASSERT_NE(open(repeaterForm(R"("repeaterDefaults": ["A", "B", "C"])"), {}, AppMode::dev,
                   QSizeF(390, 1400)),
              nullptr);
    InputQuestionWidget* typed = question("rep[2].q");
    QLineEdit* edit = typed->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "half typ");
    add();
    remove("rep[0].instance");
    // The same objects are expected, not just equal text: a rebuilt question would lose the cursor
    // and the unfinished input. The keys below also go to the old pointer, so they rely on it.
    EXPECT_EQ(question("rep[2].q"), typed);
    EXPECT_EQ(typed->lineEdit(), edit);
    EXPECT_EQ(edit->text(), "half typ");
    QTest::keyClicks(edit, "ed");
    settle();
    EXPECT_EQ(stored("rep[2].q"), Value("half typed"));
    // From 0, 1 and 2 the add makes 3 and the removal takes 0.
    EXPECT_EQ(shownInstances(),
              QStringList({"rep[1].instance", "rep[2].instance", "rep[3].instance"}));
}

TEST_F(RepeaterTest, AnErrorInAnInstanceMarksTheInstanceTheRepeaterAndTheGroupAround) {
    const QString form = QStringLiteral(
        R"({"type": "dynamic_form", "id": "f", "args": {"children": [{"type": "layout_group", )"
        R"("id": "g", "args": {"title": "Site", "children": [{"type": "repeater", "id": "rep", )"
        R"("args": {"repeaterDefaults": ["A", "B"], "child": {"type": "repeater_layout_group", )"
        R"("args": {"children": [{"type": "input_question", "id": "q", )"
        R"("args": {"requiredIf": true}}]}}}}]}}]}})");
    // Instance 0 already has its required answer, so instance 1 is the only one that can fail
    // validation.
    ASSERT_NE(open(form, {{"rep[0].q", "filled"}}, AppMode::dev, QSizeF(390, 1400)), nullptr);
    // An error look is read from the card's border, which has no value as long as there is no
    // error.
    const auto errorLook = [this](const QString& id) {
        return instance(id)->card()->border().has_value();
    };
    auto* group = window->findChild<LayoutGroupWidget*>("g");
    const auto groupErrorLook = [group] {
        return qobject_cast<ShadowCard*>(group->content())->border().has_value();
    };
    EXPECT_FALSE(errorLook("rep[1].instance"));

    EXPECT_FALSE(engine->getValidatedData().valid);
    settle();
    // Each level stores the id of the child that is in error, so the chain can be followed from
    // the group to the repeater, to the instance and to the question.
    EXPECT_EQ(stored("rep[1].instance~!error"), Value("rep[1].q"));
    EXPECT_EQ(stored("rep~!error"), Value("rep[1].instance"));
    EXPECT_EQ(stored("g~!error"), Value("rep"));
    EXPECT_TRUE(errorLook("rep[1].instance"));
    EXPECT_FALSE(errorLook("rep[0].instance"));
    // rgb() leaves out the colour's own transparency, so only red, green and blue are compared.
    EXPECT_EQ(instance("rep[1].instance")->card()->shadowColor().rgb(),
              QColor(0xBA, 0x04, 0x50).rgb());
    EXPECT_TRUE(groupErrorLook());

    // Answering the question clears the whole chain at once, without another call to
    // getValidatedData().
    type("rep[1].q", "done");
    EXPECT_TRUE(stored("rep[1].instance~!error").isNull());
    EXPECT_TRUE(stored("rep~!error").isNull());
    EXPECT_TRUE(stored("g~!error").isNull());
    EXPECT_FALSE(errorLook("rep[1].instance"));
    EXPECT_FALSE(groupErrorLook());
}

TEST_F(RepeaterTest, RemovingAnInstanceInErrorClearsTheRepeatersError) {
    ASSERT_NE(open(repeaterForm(R"("repeaterDefaults": ["A", "B"])")), nullptr);
    // The error is written straight to the question's key, with no validation; after settling, the
    // repeater has to have picked it up through the instance.
    engine->registry()->setValue("rep[1].q~!error", "bad");
    settle();
    ASSERT_EQ(stored("rep~!error"), Value("rep[1].instance"));
    // The error has to go with its instance, or the repeater would keep pointing at one that no
    // longer exists.
    remove("rep[1].instance");
    EXPECT_TRUE(stored("rep~!error").isNull());
    EXPECT_EQ(repeater()->errorChildren(), QStringList());
}

TEST_F(RepeaterTest, ACompletedFormOffersNoAddOrRemoveButTilesStillOpenAndClose) {
    ASSERT_NE(open(repeaterForm(R"("repeaterDefaults": ["A", "B"])")), nullptr);
    ASSERT_TRUE(showsAddButton());
    ASSERT_TRUE(hasRemoveButton("rep[0].instance"));
    complete();
    EXPECT_FALSE(showsAddButton());
    RepeaterLayoutGroupWidget* first = instance("rep[0].instance");
    EXPECT_FALSE(hasRemoveButton("rep[0].instance"));
    // The tile's own turning icon stands where the remove button was.
    EXPECT_NE(first->instanceTile()->expandIcon(), nullptr);
    tapHeader(first);
    EXPECT_FALSE(first->instanceTile()->isExpanded());
    // The closed state is held twice, under the instance's key and in the repeater's model, and
    // both have to follow the tap.
    EXPECT_EQ(stored("rep[0].instance~!expanded"), Value(false));
    EXPECT_FALSE(repeater()->repeaterState().isExpanded(0));
    tapHeader(first);
    EXPECT_TRUE(first->instanceTile()->isExpanded());

    complete(false);
    EXPECT_TRUE(showsAddButton());
    EXPECT_TRUE(hasRemoveButton("rep[0].instance"));
}

TEST_F(RepeaterTest, ConfirmingAfterTheFormWasCompletedRemovesNothing) {
    ASSERT_NE(open(repeaterForm(R"("repeaterDefaults": ["A"])")), nullptr);
    type("rep[0].q", "kept");
    RemoveRepeatDialog* dialog = openRemoveDialog("rep[0].instance");
    ASSERT_NE(dialog, nullptr);
    // The form is completed while the dialog is already open. Hiding the remove button cannot stop
    // this click, so completion has to be looked at again when the removal is confirmed.
    complete();
    QTest::mouseClick(dialog->removeButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(modelled(), Numbers({0}));
    EXPECT_EQ(stored("rep[0].q"), Value("kept"));
}

TEST_F(RepeaterTest, AStoredClosedInstanceOpensClosedWithTheMatchingIcon) {
    ASSERT_NE(open(repeaterForm(R"("repeaterDefaults": ["A", "B"])")), nullptr);
    tapHeader(instance("rep[1].instance"));
    // Goes through encoding and decoding, so the second form gets what a stored form would give it
    // and no live objects of the first.
    const ValueMap answers = saved();
    ASSERT_NE(answers.find("rep^!repeaterState"), nullptr);

    engine = FormsEngine::create({});
    ASSERT_NE(open(repeaterForm(R"("repeaterDefaults": ["A", "B"])"), answers), nullptr);
    RepeaterLayoutGroupWidget* closed = instance("rep[1].instance");
    EXPECT_FALSE(closed->instanceTile()->isExpanded());
    EXPECT_FALSE(closed->iconFlag());
    EXPECT_TRUE(instance("rep[0].instance")->instanceTile()->isExpanded());
}

TEST_F(RepeaterTest, PressesFasterThanRefreshesEachAddOneAndAGoneInstanceIsNotRemovedTwice) {
    ASSERT_NE(open(repeaterForm(R"("maxRepeats": 2)")), nullptr);
    RepeaterAddButton* button = repeater()->addButton();
    // There is no settle() between the presses, so the button is still there for the third one.
    // The model itself has to refuse it at the limit of two.
    for (int press = 0; press < 3; ++press) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    settle();
    // The limit holds even for presses the view had not caught up with.
    EXPECT_EQ(modelled(), Numbers({0, 1}));
    EXPECT_EQ(shownInstances(), QStringList({"rep[0].instance", "rep[1].instance"}));

    RepeaterLayoutGroupWidget* first = instance("rep[0].instance");
    // The argument is the instance's number. After the first call instance 1 stands at position 0,
    // so a second call that went by position would remove it as well; by number it finds nothing
    // to do.
    first->deleteRepeat(0);
    first->deleteRepeat(0);
    settle();
    EXPECT_EQ(modelled(), Numbers({1}));
    EXPECT_EQ(shownInstances(), QStringList({"rep[1].instance"}));
}

TEST_F(RepeaterTest, StoredModelsThatDoNotFitAreReadByTheModelsRules) {
    struct StoredCase {
        const char* behaviour;
        // Left empty, it tells the loop to make the answers with a first form.
        ValueMap answers;
        Numbers shown;
    };
    // The checks after the loop use the form that the last row leaves open, so the row with the
    // gaps has to stay last.
    const std::vector<StoredCase> cases = {
        {"a stored model that is not a map gives the defaults",
         {{"rep^!repeaterState", "not a model"}, {"rep[0].q", "kept"}},
         {0, 1}},
        {"instance numbers with gaps are kept as they are", {}, {0, 2, 5}},
    };
    for (const StoredCase& row : cases) {
        SCOPED_TRACE(row.behaviour);
        ValueMap answers = row.answers;
        if (answers.isEmpty()) {
            // A model saved with gaps: made by a first form, read back by a second.
            engine = FormsEngine::create({});
            ASSERT_NE(open(repeaterForm("")), nullptr);
            // Six adds give 0 to 5; taking out 1, 3 and 4 leaves 0, 2 and 5.
            for (int added = 0; added < 6; ++added) {
                add();
            }
            for (const char* gone : {"rep[1].instance", "rep[3].instance", "rep[4].instance"}) {
                remove(gone);
            }
            type("rep[5].q", "five");
            answers = saved();
        }
        engine = FormsEngine::create({});
        // Both rows open with two defaults. A model that can be read wins over them, so the second
        // row has three instances and not two.
        ASSERT_NE(open(repeaterForm(R"("repeaterDefaults": ["A", "B"])"), answers), nullptr);
        EXPECT_EQ(modelled(), row.shown);
        QStringList ids;
        for (qint64 number : row.shown) {
            ids.append(QStringLiteral("rep[%1].instance").arg(number));
        }
        EXPECT_EQ(shownInstances(), ids);
    }
    // The gaps' answers stay where they were.
    EXPECT_EQ(stored("rep[5].q"), Value("five"));
    // Removal after reading goes by number, not by a stored position.
    remove("rep[2].instance");
    // Position 2 in the list 0, 2, 5 is instance 5; had the removal gone by position, 0 and 2
    // would be left.
    EXPECT_EQ(shownInstances(), QStringList({"rep[0].instance", "rep[5].instance"}));
}

TEST_F(RepeaterTest, ATemplateThatCannotServeShowsTheErrorPanelAndKeepsTheAnswers) {
    const std::vector<std::pair<const char*, QString>> cases = {
        {"no template", repeaterForm("", "null")},
        {"a template that is no map", repeaterForm("", R"("group")")},
        {"a template without a text type", repeaterForm("", R"({"type": 3, "args": {}})")},
    };
    for (const auto& [behaviour, form] : cases) {
        SCOPED_TRACE(behaviour);
        engine = FormsEngine::create({});
        ASSERT_NE(open(form, {{"rep[0].q", "kept"}}), nullptr);
        // The form itself still opens. The error panel takes the repeater's place, so there is no
        // repeater widget and no add button to find.
        EXPECT_EQ(repeater(), nullptr);
        const auto* panel = window->findChild<ElementErrorPanel*>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(window->findChild<RepeaterAddButton*>(), nullptr);
        // The answers stay although nothing shows them, and no model is written that a later
        // opening would read instead of the defaults.
        EXPECT_EQ(stored("rep[0].q"), Value("kept"));
        EXPECT_TRUE(stored("rep^!repeaterState").isNull());
    }
}

TEST_F(RepeaterTest, NestedRepeatersComposePrefixesAndAnOuterRemovalTakesTheInnerValues) {
    const QString inner = QStringLiteral(
        R"({"type": "repeater", "id": "inner", "args": {"repeaterDefaults": ["x"], "child": )"
        R"({"type": "repeater_layout_group", "args": {"title": "Inner", "children": [)"
        R"({"type": "input_question", "id": "q", "args": {}}]}}}})");
    const QString outerTemplate =
        QStringLiteral(R"({"type": "repeater_layout_group", "args": {"title": "Outer", )"
                       R"("children": [%1]}})")
            .arg(inner);
    ASSERT_NE(open(repeaterForm(R"("repeaterDefaults": ["a", "b"])", outerTemplate), {},
                   AppMode::dev, QSizeF(390, 1600)),
              nullptr);
    ASSERT_NE(repeater("rep[1].inner"), nullptr);
    // The inner repeater already has instance 0 from its default, so this adds 1. Its keys join
    // both levels: rep[1]. from the outer instance, then inner[1]. from its own.
    add("rep[1].inner");
    type("rep[1].inner[1].q", "deep");
    type("rep[0].inner[0].q", "other");
    EXPECT_EQ(stored("rep[1].inner[1].q"), Value("deep"));
    EXPECT_NE(stored("rep[1].inner^!repeaterState").as<RepeaterState>(), nullptr);

    // Removing an outer instance takes what is stored below its prefix, the inner answers and the
    // inner model alike. Keys below rep[0]. have to stay.
    remove("rep[1].instance");
    EXPECT_TRUE(stored("rep[1].inner[1].q").isNull());
    EXPECT_TRUE(stored("rep[1].inner^!repeaterState").isNull());
    EXPECT_EQ(stored("rep[0].inner[0].q"), Value("other"));
    EXPECT_EQ(shownInstances(), QStringList({"rep[0].instance"}));
}

TEST_F(RepeaterTest, AnInstanceOutsideARepeaterOrWithoutAnIndexShowsNothing) {
    // The group stands directly in the form, so even the row with an index has no repeater that
    // the index could refer to.
    for (const QString& args : {QStringLiteral(R"("index": 0, "title": "Alone")"),
                                QStringLiteral(R"("title": "No index")")}) {
        SCOPED_TRACE(args.toStdString());
        engine = FormsEngine::create({});
        ASSERT_NE(open(QStringLiteral(R"({"type": "dynamic_form", "id": "f", "args": {)"
                                      R"("children": [{"type": "repeater_layout_group", )"
                                      R"("id": "lone", "args": {%1}}]}})")
                           .arg(args)),
                  nullptr);
        auto* lone = instance("lone");
        ASSERT_NE(lone, nullptr);
        // The widget is built and can be found by its id, but it stays hidden and its instance()
        // is null, so code using it has to allow for null.
        EXPECT_FALSE(lone->isVisibleTo(window.get()));
        EXPECT_EQ(lone->instance(), nullptr);
    }
}

}  // namespace
}  // namespace quillmere::testing
