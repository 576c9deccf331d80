/*
 * Checks option questions from the JSON definition to the stored answer: which control is built,
 * how presets and stored values are matched, and what taps, keys, picks, validation and read-only
 * state do. A test usually builds a question through the fixture, drives its control, settles and
 * compares the value/text/caption text. Questions built in one test share its window and store, so
 * they get different ids. A fully matched text preset reads back with its value as the text and no
 * caption, as in b/b/, while a tapped option gives b/Banana/Fruit.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "option_question_fixture.h"
#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/custom_widgets/multi_select_option.h"
#include "quillmere/src/custom_widgets/multi_select_option_vertical_checkbox_form_field.h"
#include "quillmere/src/custom_widgets/single_select_option.h"
#include "quillmere/src/custom_widgets/single_select_option_vertical_radio_button_form_field.h"
#include "quillmere/src/element_widgets/option_question/option_search_chip.h"
#include "quillmere/src/reusable_widgets/type_ahead_suggestion_model.h"
#include "support/printers.h"

namespace quillmere::testing {
namespace {

// A list of members without braces, so a test adds keys by appending text that starts with a
// comma.
const QString kFruit = QStringLiteral(R"("caption": "Fruit", "options": )")
                       + optionsJson({{"a", "Apple"}, {"b", "Banana"}, {"c", "Cherry"}});

class OptionQuestionTest : public OptionQuestionFixture {};

// The control each display type and option count builds.
TEST_F(OptionQuestionTest, TheDisplayTypeAndTheOptionCountPickTheControl) {
    struct Case {
        const char* displayType;
        int options;
        const char* control;
    };
    // An unknown display type such as sideways falls back to the same chips as no type at all.
    // Multiple choice turns into the search panel by option count: verticalcheckboxes is still a
    // list with 6 options and a search with 7. The single-choice types keep their control even
    // with 20 options.
    for (const Case& row :
         {Case{nullptr, 3, "SingleSelectOption"}, Case{"booleanbutton", 3, "SingleSelectOption"},
          Case{"sideways", 3, "SingleSelectOption"},
          Case{"horizontalradiobuttons", 20, "SingleSelectOption"},
          Case{"verticalradiobuttons", 20, "SingleSelectOptionVerticalRadioButtonFormField"},
          Case{"dropdownlist", 20, "dropdown"},
          Case{"horizontalcheckboxes", 3, "MultiSelectOption"},
          Case{"multiselectdropdownlist", 3, "MultiSelectOption"},
          Case{"verticalcheckboxes", 6, "MultiSelectOptionVerticalCheckboxFormField"},
          Case{"verticalcheckboxes", 7, "search"}, Case{"horizontalcheckboxes", 9, "search"},
          Case{"multiselectdropdownlist", 7, "search"}}) {
        // Earlier questions stay in the window, so the number of widgets built so far gives every
        // row an id of its own.
        const QString id = QStringLiteral("q%1").arg(window->findChildren<DynamicWidget*>().size());
        QString args = QStringLiteral(R"("options": %1)").arg(numberedOptions(row.options));
        if (row.displayType) {
            args += QStringLiteral(R"(, "displayType": "%1")").arg(row.displayType);
        }
        build(optionQuestion(id, args));
        settle();
        SCOPED_TRACE(std::string(row.displayType ? row.displayType : "none") + " "
                     + std::to_string(row.options));
        // Stays empty when neither kind of widget is found, which makes the comparison below fail
        // instead of passing over the row.
        QString shown;
        if (auto* one = window->findChild<OptionQuestionWidget*>(id)) {
            shown = one->dropdownField() ? QStringLiteral("dropdown")
                                         : one->optionField()->control()->metaObject()->className();
        } else if (auto* many = window->findChild<MultiOptionQuestionWidget*>(id)) {
            shown = many->searchPanel() ? QStringLiteral("search")
                                        : many->optionField()->control()->metaObject()->className();
        }
        // The class name comes with its namespaces, so the part after the last "::" is compared.
        // "dropdown" and "search" contain no separator and pass through whole.
        EXPECT_EQ(shown.section(QStringLiteral("::"), -1), QString::fromLatin1(row.control));
    }
}

TEST_F(OptionQuestionTest, TheModelReadsItsKeysWithTheirDefaults) {
    // The options are an object here instead of a list, and the model reads that as an empty list,
    // not as one option.
    auto* question = single(QStringLiteral(R"("options": {"value": "a"})"));
    ASSERT_NE(question, nullptr);
    // A cast to a reference throws when the properties are of another type, so a wrong model fails
    // the test at this line.
    const auto& model = dynamic_cast<const OptionQuestionProperty&>(question->properties());
    EXPECT_EQ(model.typeName(), "option_question");
    EXPECT_EQ(model.displayType(), OptionDisplayType::horizontalradiobuttons);
    EXPECT_TRUE(model.options().empty());
    EXPECT_FALSE(model.addLabel());
    EXPECT_FALSE(model.needsFormField());
    EXPECT_FALSE(model.showClearIcon());
    EXPECT_EQ(model.controller(), nullptr);
    // Defaults are written out too: neither the display type nor a usable list was given, yet both
    // keys appear in the JSON.
    const ValueMap json = model.toJson();
    EXPECT_EQ(json.value(QStringLiteral("displayType")),
              Value(QStringLiteral("horizontalradiobuttons")));
    EXPECT_EQ(json.value(QStringLiteral("options")), Value(ValueList()));

    // An option without a value has the empty value; the first of two equal values matches.
    auto* second = single(QStringLiteral(R"("caption": "Q", "defaultValue": "d", "options": [
        {"text": "No value"}, {"value": "d", "text": "First"}, {"value": "d", "text": "Second"}])"),
                          QStringLiteral("q2"));
    const auto& read = dynamic_cast<const OptionQuestionProperty&>(second->properties());
    ASSERT_EQ(read.options().size(), 3u);
    EXPECT_EQ(read.options()[0].value(), "");
    // The preset is read back as d with its own value for a text, while the control's choice below
    // has already been resolved to the option and shows that option's text.
    EXPECT_EQ(storedText(QStringLiteral("q2")), "d/d/");
    EXPECT_EQ(second->optionField()->choice()->selection()->text(), "First");
}

TEST_F(OptionQuestionTest, ASingleChoiceChipChoosesThenClears) {
    auto* question = single(kFruit);
    OptionChoiceControl* chips = question->optionField()->control();
    EXPECT_EQ(storedText(), "none");
    EXPECT_FALSE(changedFlag());

    tap(chips, "Banana");
    EXPECT_EQ(storedText(), "b/Banana/Fruit");
    EXPECT_TRUE(changedFlag());
    EXPECT_EQ(checked(question->optionField()->control()), QStringList{"Banana"});

    // A second tap on the chosen chip removes the answer altogether, so the store reads "none" and
    // not an empty selection. Radio rows behave differently.
    tap(question->optionField()->control(), "Banana");
    EXPECT_EQ(storedText(), "none");
    EXPECT_TRUE(checked(question->optionField()->control()).isEmpty());
}

// The chip group takes the focus; arrows move between chips and Space taps the current one.
TEST_F(OptionQuestionTest, ChipsAreReachedByKeyboardThroughTheirGroup) {
    auto* question = single(kFruit);
    OptionChoiceControl* chips = question->optionField()->control();
    // The focus goes to the group and not to a chip. One step to the right from the first chip,
    // Apple, makes Banana current, and Space then chooses it.
    chips->setFocus(Qt::TabFocusReason);
    QTest::keyClick(chips, Qt::Key_Right);
    QTest::keyClick(chips, Qt::Key_Space);
    settle();
    EXPECT_EQ(storedText(), "b/Banana/Fruit");
    // No arrow key is sent this time: Banana is still the current chip after the choice, so Space
    // taps it again and clears the answer.
    QTest::keyClick(question->optionField()->control(), Qt::Key_Space);
    settle();
    EXPECT_EQ(storedText(), "none");
}

TEST_F(OptionQuestionTest, ARadioRowTappedTwiceKeepsItsOption) {
    auto* question = single(kFruit + R"(, "displayType": "verticalradiobuttons")");
    tap(question->optionField()->control(), "Cherry");
    // The second tap on the same row must change nothing; a radio answer can be replaced by
    // another row but not tapped away.
    tap(question->optionField()->control(), "Cherry");
    EXPECT_EQ(storedText(), "c/Cherry/Fruit");
    tap(question->optionField()->control(), "Apple");
    EXPECT_EQ(storedText(), "a/Apple/Fruit");
}

TEST_F(OptionQuestionTest, MultipleChoiceControlsChooseAndUnchooseInTheOrderOfChoosing) {
    for (const char* displayType : {"horizontalcheckboxes", "verticalcheckboxes"}) {
        SCOPED_TRACE(displayType);
        // The display type doubles as the id, which keeps the answers of the two rounds apart in
        // the store.
        const QString id = QString::fromLatin1(displayType);
        auto* question = multi(kFruit + QStringLiteral(R"(, "displayType": "%1")").arg(id), id);
        OptionChoiceControl* control = question->optionField()->control();
        tap(control, "Cherry");
        tap(control, "Apple");
        // Cherry was tapped first, so it comes first in the store. checked() walks the buttons in
        // the order of the options and therefore gives Apple before Cherry for the same answer.
        EXPECT_EQ(storedText(id), "[c/Cherry/Fruit, a/Apple/Fruit]");
        EXPECT_EQ(checked(control), (QStringList{"Apple", "Cherry"}));
        tap(control, "Cherry");
        EXPECT_EQ(storedText(id), "[a/Apple/Fruit]");
        tap(control, "Apple");
        // Unchoosing the last option leaves an empty set, not a missing answer, and the question
        // still counts as changed.
        EXPECT_EQ(storedText(id), "[]");
        EXPECT_TRUE(changedFlag(id));
    }
}

TEST_F(OptionQuestionTest, ChipsAndRowsShowOnlyVisibleOptionsAndFadeDisabledOnes) {
    auto* question =
        single(QStringLiteral(R"("options": )")
               + optionsJson({{"a", "Apple"}, {"b", "Banana", false}, {"h", "Hidden", true, false}})
               + R"(, "displayType": "verticalradiobuttons")");
    OptionChoiceControl* rows = question->optionField()->control();
    ASSERT_EQ(rows->optionButtons().size(), 2u);
    EXPECT_TRUE(button(rows, "Apple")->isActive());
    EXPECT_FALSE(button(rows, "Banana")->isActive());
    // The click really is sent to the disabled row; it is the control that has to ignore it.
    tap(rows, "Banana");
    EXPECT_EQ(storedText(), "none");
}

// A disabled option that is the answer: it locks the radio list, while chips let another
// option replace it; in multiple-choice chips it stays chosen and cannot be unchosen.
TEST_F(OptionQuestionTest, AChosenDisabledOptionLocksOnlyTheRadioList) {
    // The same definition serves three controls: Banana is both disabled and preset, and Apple is
    // an enabled alternative. What differs below is the display type.
    const QString options =
        QStringLiteral(R"("caption": "Fruit", "defaultValue": "b", "options": )")
        + optionsJson({{"a", "Apple"}, {"b", "Banana", false}});
    auto* radios = single(options + R"(, "displayType": "verticalradiobuttons")", "radios");
    // Apple is enabled in the definition, yet its row is inactive too, because the chosen Banana
    // locks the list as a whole.
    for (OptionButton* row : radios->optionField()->control()->optionButtons()) {
        EXPECT_FALSE(row->isActive()) << row->text().toStdString();
    }
    EXPECT_EQ(checked(radios->optionField()->control()), QStringList{"Banana"});
    tap(radios->optionField()->control(), "Apple");
    // Still the preset as it was first read; a tap that got through would have left a/Apple/Fruit.
    EXPECT_EQ(storedText("radios"), "b/b/");

    auto* chips = single(options, "chips");
    tap(chips->optionField()->control(), "Apple");
    EXPECT_EQ(storedText("chips"), "a/Apple/Fruit");

    auto* many = multi(options + R"(, "displayType": "horizontalcheckboxes")", "many");
    tap(many->optionField()->control(), "Banana");
    EXPECT_EQ(checked(many->optionField()->control()), QStringList{"Banana"});
    // The unchanged b/b/ shows that the tap neither removed the option nor stored it again with
    // its text and caption.
    EXPECT_EQ(storedText("many"), "[b/b/]");
}

// Stored and preset values are matched against the options at the first build: texts select
// by value, what matches nothing leaves the store.
TEST_F(OptionQuestionTest, ValuesAreMatchedAgainstTheOptionsAtTheFirstBuild) {
    struct Case {
        const char* displayType;
        const char* args;
        // Set in the store before the build; none when empty.
        std::optional<Value> stored;
        const char* expected;
    };
    // The text and caption differ on purpose from the option's Apple and Fruit, so a result shows
    // whether the stored words were kept or replaced by those of the option.
    const Value appleSelection =
        OptionSelection(QStringLiteral("a"), QStringLiteral("Old"), QStringLiteral("Before"))
            .toMap();
    const Value goneSelection =
        OptionSelection(QStringLiteral("x"), QStringLiteral("Gone")).toMap();
    // A single choice takes the first match of "b,c" and keeps the words of a stored selection,
    // giving a/Old/Before. A calculated value goes before a default. A set that matches in full
    // stays as it is, but once a member is dropped the rest is rewritten from the options: "b,x"
    // gives b/Banana/Fruit, and the stored pair of a and x gives a/Apple/Fruit. A number, an
    // object given as a default and JSON text of the wrong shape give no answer.
    const Case cases[] = {
        {"horizontalradiobuttons", R"("defaultValue": "b")", {}, "b/b/"},
        {"horizontalradiobuttons", R"("defaultValue": "b,c")", {}, "b/b/"},
        {"horizontalradiobuttons", R"("defaultValue": "x")", {}, "none"},
        {"horizontalradiobuttons", R"("defaultValue": 3)", {}, "none"},
        {"horizontalradiobuttons",
         R"("defaultValue": {"value": "a", "text": "Apple"})",
         {},
         "none"},
        {"horizontalradiobuttons", R"("calculatedValue": "c", "defaultValue": "a")", {}, "c/c/"},
        {"horizontalradiobuttons", "", appleSelection, "a/Old/Before"},
        {"horizontalradiobuttons", "", goneSelection, "none"},
        {"horizontalradiobuttons", "", Value(QStringLiteral("b")), "b/b/"},
        {"horizontalradiobuttons", "", Value(QStringLiteral("[1, 2]")), "none"},
        {"horizontalcheckboxes", R"("defaultValue": "b,c")", {}, "[b/b/, c/c/]"},
        {"horizontalcheckboxes", R"("defaultValue": "b,x")", {}, "[b/Banana/Fruit]"},
        {"horizontalcheckboxes", R"("defaultValue": 7)", {}, "none"},
        {"verticalcheckboxes", "", Value(ValueList{appleSelection, goneSelection}),
         "[a/Apple/Fruit]"},
        {"verticalcheckboxes", "", Value(QStringLiteral(R"({"value": "a"})")), "none"},
        {"verticalcheckboxes", "", Value(QStringLiteral("plain")), "none"},
    };
    int index = 0;
    for (const Case& row : cases) {
        const QString id = QStringLiteral("v%1").arg(index++);
        SCOPED_TRACE(id.toStdString() + " " + row.args);
        // The value has to be in the store before build(), since it is the first build that
        // matches it against the options.
        if (row.stored) {
            registry->setValue(id, *row.stored);
        }
        QString args = kFruit + QStringLiteral(R"(, "displayType": "%1")").arg(row.displayType);
        // A row without args adds no comma, because a trailing one would make the JSON invalid.
        if (*row.args) {
            args += QStringLiteral(", ") + QString::fromUtf8(row.args);
        }
        build(optionQuestion(id, args));
        settle();
        EXPECT_EQ(storedText(id), QString::fromUtf8(row.expected));
    }
}

TEST_F(OptionQuestionTest, AValueWrittenElsewhereIsMatchedAgainAtTheNextRefresh) {
    auto* chips = single(kFruit);
    tap(chips->optionField()->control(), "Apple");

    // The write goes straight to the store, past the control. Its text is C and not Cherry, so the
    // match can rest on the value alone.
    registry->setValue(QStringLiteral("q"),
                       OptionSelection(QStringLiteral("c"), QStringLiteral("C")).toMap(),
                       QStringLiteral("expression"));
    settle();
    EXPECT_EQ(checked(chips->optionField()->control()), QStringList{"Cherry"});
    // The chip for Cherry is checked, but the stored text stays C: a value that matches is not
    // rewritten.
    EXPECT_EQ(storedText(), "c/C/");

    // No option has the value zz, so the refresh takes the answer out of the store and leaves no
    // chip checked.
    registry->setValue(QStringLiteral("q"),
                       OptionSelection(QStringLiteral("zz"), QStringLiteral("Z")).toMap(),
                       QStringLiteral("expression"));
    settle();
    EXPECT_EQ(storedText(), "none");
    EXPECT_TRUE(checked(chips->optionField()->control()).isEmpty());

    // Cleared while chips show chosen options: nothing chosen, nothing written back.
    auto* many = multi(kFruit + R"(, "displayType": "horizontalcheckboxes")", "many");
    tap(many->optionField()->control(), "Apple");
    tap(many->optionField()->control(), "Banana");
    // Created after the two taps, so that their writes are not counted.
    EventRecorder recorder(*registry);
    // The marker is written first and the key removed after it, which makes two events for this
    // key. A third one would mean that the question had stored its old choice again.
    registry->setValue(QStringLiteral("many"), EngineKeys::clearedMarker);
    registry->removeValue(QStringLiteral("many"));
    settle();
    EXPECT_TRUE(checked(many->optionField()->control()).isEmpty());
    EXPECT_EQ(storedText("many"), "none");
    const std::vector<QString> keys = recorder.keys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), QStringLiteral("many")), 2) << "written back";
}

// An empty list keeps the stored answer: a definition whose options come out empty must not
// erase what was answered before.
TEST_F(OptionQuestionTest, AnEmptyOptionListShowsSoAndKeepsTheAnswer) {
    const Value chosen =
        OptionSelection(QStringLiteral("a"), QStringLiteral("Apple"), QStringLiteral("Fruit"))
            .toMap();
    int index = 0;
    for (const char* displayType : {"horizontalradiobuttons", "verticalradiobuttons",
                                    "horizontalcheckboxes", "verticalcheckboxes"}) {
        const QString id = QStringLiteral("e%1").arg(index++);
        SCOPED_TRACE(displayType);
        // Checkbox types keep a list of selections and the others a single one, so the stored
        // value has to take the matching form.
        const bool many = QString::fromLatin1(displayType).endsWith(QLatin1String("checkboxes"));
        registry->setValue(id, many ? Value(ValueList{chosen}) : chosen);
        // The options are the plain text "none" and not a list, which reads as no options at all.
        build(optionQuestion(
            id, QStringLiteral(R"("options": "none", "displayType": "%1")").arg(displayType)));
        settle();
        OptionChoiceControl* control =
            many ? window->findChild<MultiOptionQuestionWidget*>(id)->optionField()->control()
                 : window->findChild<OptionQuestionWidget*>(id)->optionField()->control();
        ASSERT_NE(control->emptyListLabel(), nullptr);
        EXPECT_EQ(control->emptyListLabel()->text(), "Option List is empty.");
        EXPECT_TRUE(control->optionButtons().empty());
        // The caption Fruit is missing from this definition, so seeing it here shows that the
        // stored answer was kept and not built anew.
        EXPECT_EQ(storedText(id), many ? "[a/Apple/Fruit]" : "a/Apple/Fruit");
    }
}

TEST_F(OptionQuestionTest, RequiredChoicesRejectNoAnswerAndAnEmptySet) {
    auto* one = single(kFruit + R"(, "requiredIf": true)", "one");
    auto* many =
        multi(kFruit + R"(, "requiredIf": true, "displayType": "verticalcheckboxes")", "many");
    auto* search = multi(QStringLiteral(
                             R"("requiredIf": true, "displayType": "horizontalcheckboxes",
        "options": )") + numberedOptions(8),
                         "search");
    // Nothing has been chosen yet, and validate() is called directly, as the field does not check
    // itself before its first validation.
    EXPECT_FALSE(one->optionField()->validate());
    EXPECT_EQ(one->optionField()->errorText(), "*This field is required");
    EXPECT_FALSE(search->searchPanel()->validate());
    EXPECT_EQ(search->searchPanel()->errorText(), "*This field is required");
    // The error line and the stored error are looked at after settling, so that the window has
    // caught up with the validation.
    settle();
    // isVisibleTo() asks whether the line would show inside the window, so the answer does not
    // depend on the window itself being on screen.
    EXPECT_TRUE(search->searchPanel()->errorLine()->isVisibleTo(window.get()));
    EXPECT_EQ(stored(QStringLiteral("one~!error")),
              Value(QStringLiteral("*This field is required")));

    // Two taps on the same box leave an empty set in the store. That is a value, but a required
    // question must treat it like no answer.
    tap(many->optionField()->control(), "Apple");
    tap(many->optionField()->control(), "Apple");
    EXPECT_EQ(storedText("many"), "[]");
    EXPECT_FALSE(many->optionField()->validate());
    EXPECT_EQ(many->optionField()->errorText(), "*This field is required");
    settle();
    QLabel* line = many->optionField()->errorLine();
    EXPECT_TRUE(line->isVisibleTo(window.get()));
    EXPECT_EQ(line->text(), "*This field is required");

    // From now on the field checks itself after each change.
    tap(many->optionField()->control(), "Banana");
    // validate() is not called between the tap and this check; the field ran it by itself and
    // dropped the error.
    EXPECT_EQ(many->optionField()->errorText(), std::nullopt);
    EXPECT_FALSE(many->optionField()->errorLine()->isVisibleTo(window.get()));
    tap(one->optionField()->control(), "Cherry");
    EXPECT_TRUE(one->optionField()->validate());
}

TEST_F(OptionQuestionTest, TheDropdownListStoresTheDefinitionsCaption) {
    struct Case {
        const char* args;
        const char* expected;
    };
    int index = 0;
    // The first row has a caption and the second a placeholder alone. The placeholder must not
    // take the caption's place in the answer, so the second ends in an empty part: b/Banana/.
    for (const Case& row : {Case{R"("caption": "Fruit")", "b/Banana/Fruit"},
                            Case{R"("placeholder": "Pick one")", "b/Banana/"}}) {
        const QString id = QStringLiteral("d%1").arg(index++);
        auto* question =
            single(QString::fromUtf8(row.args) + R"(, "displayType": "dropdownlist", "options": )"
                       + optionsJson({{"a", "Apple"}, {"b", "Banana"}}),
                   id);
        DropdownComboBox* combo = question->dropdownField()->comboBox();
        // Without an answer no entry is current, not even the first one.
        EXPECT_EQ(combo->currentIndex(), -1);
        combo->setCurrentIndex(1);
        // Setting the index from code does not send activated, which a combo box keeps for choices
        // by the user, so the test sends it.
        emit combo->activated(1);
        settle();
        EXPECT_EQ(storedText(id), QString::fromUtf8(row.expected));
        EXPECT_EQ(question->dropdownField()->comboBox()->currentText(), "Banana");
    }
}

TEST_F(OptionQuestionTest, DisabledDropdownEntriesAndFieldsTakeNoPicks) {
    auto* question = single(
        QStringLiteral(R"("caption": "Fruit", "displayType": "dropdownlist", "options": )")
        + optionsJson({{"a", "Apple"}, {"b", "Banana", false}, {"h", "Hidden", true, false}}));
    DropdownComboBox* combo = question->dropdownField()->comboBox();
    // Hidden gets no entry at all, while the disabled Banana keeps its place at index 1.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_FALSE(combo->isEntryEnabled(1));
    // Sending the signal by hand gets round the popup, so this checks that the question itself
    // refuses a disabled entry.
    emit combo->activated(1);
    settle();
    EXPECT_EQ(storedText(), "none");

    // The popup opened with the keyboard: the disabled entry is skipped.
    combo->showPopup();
    EXPECT_TRUE(combo->isMenuOpen());
    // The list may be wider than the box but not narrower.
    EXPECT_GE(combo->view()->width(), combo->width());
    combo->hidePopup();
    EXPECT_FALSE(combo->isMenuOpen());

    auto* locked = single(
        QStringLiteral(
            R"("caption": "Fruit", "displayType": "dropdownlist", "readonlyIf": true, "defaultValue": "a", "options": )")
            + optionsJson({{"a", "Apple"}, {"b", "Banana"}}),
        "locked");
    DropdownComboBox* lockedCombo = locked->dropdownField()->comboBox();
    EXPECT_FALSE(lockedCombo->isEnabled());
    // The box shows the text of the matched option, although the stored preset has just its value,
    // as the a/a/ at the end shows.
    EXPECT_EQ(lockedCombo->currentText(), "Apple");
    lockedCombo->showPopup();
    EXPECT_FALSE(lockedCombo->isMenuOpen());
    // Even a pick that arrives in spite of the disabled box must leave the stored answer alone.
    emit lockedCombo->activated(1);
    settle();
    EXPECT_EQ(storedText("locked"), "a/a/");
}

TEST_F(OptionQuestionTest, TheSearchFieldOffersEnabledOptionsContainingTheTypedText) {
    // Seven options are enough to get the search panel. Hidden and disabled ones count towards
    // that number, as Slab and Grab do here.
    auto* question = multi(QStringLiteral(R"("caption": "Tags", "displayType": "verticalcheckboxes",
        "options": )")
                           + optionsJson({{"1", "Cab"},
                                          {"2", "ABC"},
                                          {"3", "Ba"},
                                          {"4", "Grab", false},
                                          {"5", "Slab", true, false},
                                          {"6", "Six"},
                                          {"7", "Seven"}}));
    OptionSearchPanel* panel = question->searchPanel();
    ASSERT_NE(panel, nullptr);
    TypeAheadField* search = panel->searchField();
    search->lineEdit()->setFocus();
    QTest::keyClicks(search->lineEdit(), "ab");
    EXPECT_TRUE(search->suggestionsOpen());
    QStringList offered;
    for (const TypeAheadSuggestion& suggestion : search->suggestionModel()->suggestions()) {
        offered << suggestion.text;
    }
    // The match ignores case and may lie anywhere in the text: "ab" is found in Cab and ABC but
    // not in Ba. Grab contains it too but is disabled, while Slab is offered although it is not
    // visible.
    EXPECT_EQ(offered, (QStringList{"Cab", "ABC", "Slab"}));
    // An empty text matches everything that may be offered: the seven options less the disabled
    // Grab.
    EXPECT_EQ(question->suggestionsFor(QString()).size(), 6);
}

TEST_F(OptionQuestionTest, PickingSuggestionsAddsChipsInOrderAndTheCloseIconRemovesOne) {
    auto* question = multi(QStringLiteral(
                               R"("caption": "Tags", "displayType": "horizontalcheckboxes",
        "options": )") + numberedOptions(8));
    TypeAheadField* search = question->searchPanel()->searchField();
    EXPECT_EQ(stored(QStringLiteral("q")), Value());
    EXPECT_TRUE(question->searchPanel()->chips().empty());
    // Types a text that fits exactly one of the eight options and takes it with Return. The focus
    // is set at every call because a pick gives it up. A failed assertion leaves the lambda, not
    // the test.
    const auto pick = [&](const QString& typed) {
        search->lineEdit()->setFocus();
        QTest::keyClicks(search->lineEdit(), typed);
        ASSERT_TRUE(search->suggestionsOpen());
        QTest::keyClick(search->lineEdit(), Qt::Key_Return);
        settle();
    };
    pick(QStringLiteral("option 3"));
    EXPECT_EQ(storedText(), "[o3/Option 3/Tags]");
    // The field is emptied and loses the focus after a pick, so the next text typed starts from
    // nothing.
    EXPECT_EQ(search->lineEdit()->text(), "");
    EXPECT_FALSE(search->lineEdit()->hasFocus());
    pick(QStringLiteral("option 1"));
    EXPECT_EQ(storedText(), "[o3/Option 3/Tags, o1/Option 1/Tags]");

    // The same option again leaves the set as it is.
    EventRecorder recorder(*registry);
    pick(QStringLiteral("option 3"));
    EXPECT_EQ(storedText(), "[o3/Option 3/Tags, o1/Option 1/Tags]");
    const std::vector<QString> keys = recorder.keys();
    // Not even a write of the same set is allowed, so the recorder, started after the first two
    // picks, must see no event for the question.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), QStringLiteral("q")), 0);

    std::vector<OptionSearchChip*> chips = question->searchPanel()->chips();
    ASSERT_EQ(chips.size(), 2u);
    // Chips follow the order of picking, not that of the options, so Option 3 stands first and its
    // close icon is the one clicked below.
    EXPECT_EQ(chips[0]->text(), "Option 3");
    EXPECT_EQ(chips[1]->text(), "Option 1");
    QTest::mouseClick(chips[0]->closeButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(storedText(), "[o1/Option 1/Tags]");
    // The chips are asked for again, since the pointers taken above belong to the state before the
    // removal.
    ASSERT_EQ(question->searchPanel()->chips().size(), 1u);
}

TEST_F(OptionQuestionTest, InTheSearchModeADisabledChosenOptionHasNoChipButStaysInTheValue) {
    QString options = QStringLiteral(R"("displayType": "horizontalcheckboxes", "options": [)");
    for (int index = 1; index <= 7; ++index) {
        // The first arg() fills both %1 places with the number and the second fills %2, which
        // turns off option 2 alone.
        options += QStringLiteral(R"({"value": "o%1", "text": "Option %1", "enabled": %2},)")
                       .arg(index)
                       .arg(index == 2 ? "false" : "true");
    }
    // Every item ends in a comma, and JSON allows none after the last, so one character is cut
    // before the list is closed.
    options.chop(1);
    options += QStringLiteral(R"(], "defaultValue": "o1,o2")");
    auto* question = multi(options);
    EXPECT_EQ(storedText(), "[o1/o1/, o2/o2/]");
    std::vector<OptionSearchChip*> chips = question->searchPanel()->chips();
    // Two values are stored but one chip is shown: o2 is disabled, so it gets no chip and thus no
    // icon to remove it with.
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0]->text(), "Option 1");
}

TEST_F(OptionQuestionTest, ReadOnlyQuestionsTakeNoInput) {
    const QString many =
        QStringLiteral(R"("defaultValue": "o1", "options": )") + numberedOptions(8);
    // This question is read-only through its own readonlyIf. The next two have no such key and are
    // locked by the completed form.
    auto* chips = single(kFruit + R"(, "readonlyIf": true, "defaultValue": "a")", "chips");
    auto* rows =
        multi(kFruit + R"(, "displayType": "verticalcheckboxes", "defaultValue": "a")", "rows");
    auto* search = multi(many + R"(, "displayType": "horizontalcheckboxes")", "search");
    // Set after the three questions are built, so they have to take up the change while already on
    // screen.
    registry->setValue(EngineKeys::formCompleted, true, QStringLiteral("Form"));
    settle();

    for (OptionChoiceControl* control :
         {chips->optionField()->control(), rows->optionField()->control()}) {
        for (OptionButton* shown : control->optionButtons()) {
            EXPECT_FALSE(shown->isActive()) << shown->text().toStdString();
        }
        // The click is sent to an inactive button on purpose; the stored values checked after the
        // loop must still be the presets.
        tap(control, "Banana");
        EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(storedText("chips"), "a/a/");
    EXPECT_EQ(storedText("rows"), "[a/a/]");

    OptionSearchPanel* panel = search->searchPanel();
    EXPECT_TRUE(panel->searchField()->lineEdit()->isReadOnly());
    // The keys go straight to the line edit, which must take none of them and open no suggestions.
    QTest::keyClicks(panel->searchField()->lineEdit(), "option");
    EXPECT_EQ(panel->searchField()->lineEdit()->text(), "");
    EXPECT_FALSE(panel->searchField()->suggestionsOpen());
    ASSERT_EQ(panel->chips().size(), 1u);
    // The chip of the chosen option stays in view but has no close button, so the answer can be
    // read and not removed.
    EXPECT_EQ(panel->chips()[0]->closeButton(), nullptr);
    EXPECT_EQ(storedText("search"), "[o1/o1/]");
}

// Each keystroke filters the whole list once, and the list shows what matches.
TEST_F(OptionQuestionTest, TwoThousandOptionsAreFilteredAtEachKeystroke) {
    auto* question = multi(QStringLiteral(R"("displayType": "verticalcheckboxes", "options": )")
                           + numberedOptions(2000));
    TypeAheadField* search = question->searchPanel()->searchField();
    search->lineEdit()->setFocus();
    // With the focus and no typed text the list offers every option and is not cut to a limit.
    EXPECT_EQ(search->suggestionModel()->rowCount(), 2000);
    QTest::keyClicks(search->lineEdit(), "199");
    QStringList offered;
    for (const TypeAheadSuggestion& suggestion : search->suggestionModel()->suggestions()) {
        offered << suggestion.text;
    }
    // Of the numbers 1 to 2000, those containing 199 are 199, 1199 and the ten from 1990 to 1999,
    // which makes 12. They keep the order of the options, so 199 comes first and 1999 last.
    EXPECT_EQ(offered.size(), 12);
    EXPECT_EQ(offered.front(), "Option 199");
    EXPECT_EQ(offered.back(), "Option 1999");
}

TEST_F(OptionQuestionTest, OptionTextsAreShownAsPlainText) {
    // Holds both a tag and an entity, so any reading of it as rich text would change what is
    // shown. It has no quotes and can go into the JSON as it is.
    const QString markup = QStringLiteral("<b>Bold</b> &amp;");
    auto* question =
        single(QStringLiteral(R"("options": [{"value": "m", "text": "%1"}])").arg(markup));
    OptionButton* shown = question->optionField()->control()->optionButtons().front();
    EXPECT_EQ(shown->text(), markup);
    // Seven options bring up the search panel, and the default gives the option with the markup a
    // chip to look at.
    auto* many = multi(
        QStringLiteral(R"("displayType": "horizontalcheckboxes", "defaultValue": "m", "options": [
        {"value": "m", "text": "%1"}, {"value": "2"}, {"value": "3"}, {"value": "4"}, {"value": "5"},
        {"value": "6"}, {"value": "7"}])")
            .arg(markup),
        "many");
    OptionSearchChip* chip = many->searchPanel()->chips().front();
    EXPECT_EQ(chip->text(), markup);
    // A QLabel guesses the format unless told otherwise and would show this text in bold, so the
    // format has to be set explicitly.
    EXPECT_EQ(chip->findChild<QLabel*>()->textFormat(), Qt::PlainText);
}

}  // namespace
}  // namespace quillmere::testing
