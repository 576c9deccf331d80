/*
 * Builds text and number questions from JSON definitions in a shown window, feeds them key events,
 * pastes and registry writes, and compares the field's text, the stored value and the validation
 * message. A test usually builds with text() or number(), types with type() and reads the verdict
 * with check(); these helpers settle the form before they return, so results can be read at once.
 * Questions of one test share the window and the registry, so table rows build under ids of their
 * own. A value that a question should open with has to be in the registry before the build.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "quillmere/src/element_widgets/number_question/number_question_widget.h"
#include "quillmere/src/element_widgets/text_question/text_question_widget.h"
#include "quillmere/src/models/property_entries/held_value.h"
#include "quillmere/src/registry/element_data.h"
#include "quillmere/src/serialisation/serialiser.h"
#include "support/element_fixture.h"

namespace quillmere::testing {
namespace {

// Text and number questions in a shown window, typed into with key events.
class TextNumberQuestionsTest : public ElementFixture {
protected:
    // The base SetUp() is not called, so window has to exist once the fixture is constructed.
    // Showing and activating it matters because isVisible() is false for children of a hidden
    // window and hasFocus() needs an active one.
    void SetUp() override {
        window->resize(390, 844);
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    template <typename Question>
    Question* buildQuestion(const QString& type, const QString& id, const QString& args) {
        // One arg() call fills all three places in a single pass, so a %1 inside args would not be
        // replaced. args has to be a whole JSON object, braces included. The cast gives null if
        // another kind of widget was built.
        auto* question = qobject_cast<Question*>(
            build(QStringLiteral(R"({"type": "%1", "id": "%2", "args": %3})").arg(type, id, args)));
        settle();
        return question;
    }
    TextQuestionWidget* text(const QString& args, const QString& id = QStringLiteral("notes")) {
        return buildQuestion<TextQuestionWidget>(QStringLiteral("text_question"), id, args);
    }
    NumberQuestionWidget* number(const QString& args, const QString& id = QStringLiteral("qty")) {
        return buildQuestion<NumberQuestionWidget>(QStringLiteral("number_question"), id, args);
    }

    // Typed key by key into the question's field.
    template <typename Question>
    void type(Question* question, const QString& keys) {
        QWidget* editor = question->editor();
        editor->setFocus();
        const QStringList lines = keys.split(QLatin1Char('\n'));
        // Return goes between the parts only: two lines send the first, Return, then the second.
        // An empty string splits into one empty part, so it sends no key and just moves the focus.
        for (qsizetype line = 0; line < lines.size(); ++line) {
            if (line > 0) {
                QTest::keyClick(editor, Qt::Key_Return);
            }
            QTest::keyClicks(editor, lines[line]);
        }
        settle();
    }
    // The question's check as the form runs it.
    template <typename Question>
    std::optional<QString> check(Question* question) {
        question->formField()->validate();
        settle();
        return question->formField()->errorText();
    }

    // A text question whose onChanged counts its calls.
    TextQuestionWidget* textCounting(std::vector<QString>& calls) {
        // JSON cannot hold a function, so the definition is decoded first and the callback is
        // added to the decoded maps. Those maps are copies: a change to args counts only once it
        // is inserted back into element.
        Value definition = *Serialiser::deSerialize(
            QStringLiteral(R"({"type": "text_question", "id": "notes", "args": {}})"), false);
        ValueMap element = *definition.asMap();
        ValueMap args = *element.find(QStringLiteral("args"))->asMap();
        // The callback keeps a reference to calls, so the vector has to live as long as the
        // question can still be edited.
        args.insert(QStringLiteral("onChanged"),
                    Value::of(HeldValue<std::function<void(const QString&)>>(
                        [&calls](const QString& text) { calls.push_back(text); })));
        element.insert(QStringLiteral("args"), args);
        auto* question =
            qobject_cast<TextQuestionWidget*>(build(ElementData::read(Value(element), registry)));
        settle();
        return question;
    }
};

// One typed answer and the message expected for it, for both kinds of question; std::nullopt
// stands for an answer that passes.
struct CheckCase {
    const char* args;
    const char* typed;
    std::optional<QString> message;
};

// The rows fix the order: required, minimum length, pattern. Three blanks satisfy minLength 3 but
// still count as no answer, and an optional empty answer skips the length check. A single a breaks
// both minLength 2 and the digits pattern, and gets the length message. Abc fails [a-z]+ because a
// match somewhere inside is not enough. A pattern that does not compile reports nothing.
TEST_F(TextNumberQuestionsTest, TextChecksRunInOrderAndTheFirstMessageWins) {
    const std::vector<CheckCase> cases = {
        {R"({"minLength": 3})", "ab", "*This field must contain at least 3 characters"},
        {R"({"minLength": 3})", "", std::nullopt},
        {R"({"minLength": 3, "requiredIf": true})", "", "*This field is required"},
        {R"({"minLength": 3, "requiredIf": true})", "   ", "*This field is required"},
        {R"({"regexPattern": "[a-z]+", "regexMessage": "Lower case only"})", "Abc",
         "Lower case only"},
        {R"({"regexPattern": "[a-z]+", "regexMessage": "Lower case only"})", "abc", std::nullopt},
        {R"({"regexPattern": "(", "regexMessage": "Never"})", "anything", std::nullopt},
        {R"({"minLength": 2, "regexPattern": "[0-9]+", "regexMessage": "Digits"})", "a",
         "*This field must contain at least 2 characters"},
    };
    int index = 0;
    for (const CheckCase& row : cases) {
        SCOPED_TRACE(std::string(row.args) + " typed '" + row.typed + "'");
        TextQuestionWidget* question =
            text(QString::fromUtf8(row.args), QStringLiteral("t%1").arg(index++));
        ASSERT_NE(question, nullptr);
        type(question, QString::fromUtf8(row.typed));
        EXPECT_EQ(check(question), row.message);
    }
}

// The pattern a* fits a run of a of any length, so only the 10001 characters can cause the
// failure. It is reported with the pattern's message, not with one of its own.
TEST_F(TextNumberQuestionsTest, AnAnswerLongerThanTheCoreCapFailsThePattern) {
    TextQuestionWidget* question =
        text(QStringLiteral(R"({"regexPattern": "a*", "regexMessage": "Too long"})"));
    // setText() does not emit textEdited(), the signal for a user's edit, so the test emits it by
    // hand to let the question take the text.
    question->lineEdit()->setText(QString(10001, QLatin1Char('a')));
    emit question->lineEdit()->textEdited(question->lineEdit()->text());
    settle();
    EXPECT_EQ(check(question), QStringLiteral("Too long"));
}

TEST_F(TextNumberQuestionsTest, MaxLengthRefusesTypingAndCutsPastingWithTheCounterOnTop) {
    TextQuestionWidget* question = text(QStringLiteral(R"({"maxLength": 10})"));
    ASSERT_NE(question->countedField(), nullptr);
    EXPECT_TRUE(question->countedField()->counter()->isVisible());
    EXPECT_EQ(question->countedField()->counter()->text(), QStringLiteral("0/10"));
    type(question, QStringLiteral("abcdefghijk"));
    EXPECT_EQ(question->lineEdit()->text(), QStringLiteral("abcdefghij"));
    EXPECT_EQ(stored(QStringLiteral("notes")), Value("abcdefghij"));
    EXPECT_EQ(question->countedField()->counter()->text(), QStringLiteral("10/10"));

    question->lineEdit()->clear();
    emit question->lineEdit()->textEdited(QString());
    QApplication::clipboard()->setText(QStringLiteral("0123456789ABCDEF"));
    question->lineEdit()->paste();
    settle();
    EXPECT_EQ(question->lineEdit()->text(), QStringLiteral("0123456789"));
    // The counter covers the top border, 18 from the right.
    const QRect counter = question->countedField()->counter()->geometry();
    // QRect::right() is the last column inside the rectangle, hence the extra 1: a counter ending
    // in column 371 of a field 390 wide leaves 390 - 371 - 1 = 18.
    EXPECT_EQ(question->countedField()->width() - counter.right() - 1, 18);
    // The label lies across the border if it begins at or above kFieldOffset and ends at or below
    // it.
    EXPECT_LE(counter.top(), CountedField::kFieldOffset);
    EXPECT_GE(counter.bottom(), CountedField::kFieldOffset);

    int index = 0;
    // A missing, zero or negative maxLength sets no limit. The counted field and its counter still
    // exist then, but the counter is hidden.
    for (const char* args : {"{}", R"({"maxLength": 0})", R"({"maxLength": -4})"}) {
        TextQuestionWidget* unlimited =
            text(QString::fromUtf8(args), QStringLiteral("free%1").arg(index++));
        EXPECT_FALSE(unlimited->countedField()->counter()->isVisible()) << args;
        type(unlimited, QString(40, QLatin1Char('x')));
        EXPECT_EQ(unlimited->lineEdit()->text().size(), 40) << args;
        delete unlimited;
    }
}

// Without rows, or with a negative number, the question has a line edit. With 0 it has a text edit
// that grows with its text, and with a positive number one that shows at most that many lines.
TEST_F(TextNumberQuestionsTest, RowsChooseOneLineOrAFieldThatGrowsWithItsText) {
    EXPECT_NE(text(QStringLiteral("{}"), QStringLiteral("a"))->lineEdit(), nullptr);
    EXPECT_NE(text(QStringLiteral(R"({"rows": -2})"), QStringLiteral("b"))->lineEdit(), nullptr);

    TextQuestionWidget* growing = text(QStringLiteral(R"({"rows": 0})"), QStringLiteral("c"));
    ControlledTextEdit* edit = growing->textEdit();
    ASSERT_NE(edit, nullptr);
    const int oneLine = edit->sizeHint().height();
    type(growing, QStringLiteral("one\ntwo\nthree\nfour\nfive"));
    EXPECT_EQ(edit->shownLines(), 5);
    EXPECT_GT(edit->sizeHint().height(), oneLine * 3);
    EXPECT_EQ(stored(QStringLiteral("c")), Value("one\ntwo\nthree\nfour\nfive"));

    TextQuestionWidget* capped = text(QStringLiteral(R"({"rows": 3})"), QStringLiteral("d"));
    type(capped, QStringLiteral("1\n2\n3\n4\n5"));
    EXPECT_EQ(capped->textEdit()->shownLines(), 3);

    TextQuestionWidget* limited =
        text(QStringLiteral(R"({"rows": 2, "maxLength": 5})"), QStringLiteral("e"));
    // The line break counts towards maxLength: abc, the break and d make five, so e, f and g are
    // refused.
    type(limited, QStringLiteral("abc\ndefg"));
    EXPECT_EQ(limited->textEdit()->toPlainText(), QStringLiteral("abc\nd"));
}

// Keys sent, the text the filter leaves of them, and the value stored. A null Value() means that
// the text stays in the field but is not stored as a number.
struct TypingCase {
    const char* args;
    const char* keys;
    const char* shown;
    Value stored;
};

// The filter looks at characters, not at bounds. Without decimalPlaces the point is dropped and
// the digits close up, so 1.5 becomes 15. With minAmount 0 the minus is dropped, while -5 lets it
// through, and -100 with it. A comma passes the filter, yet 1,000 is stored as null.
TEST_F(TextNumberQuestionsTest, TheNumberFilterLetThroughOnlyTheAllowedSignAndPoint) {
    const std::vector<TypingCase> cases = {
        {"{}", "1.5", "15", Value(15)},
        {"{}", "-12", "-12", Value(-12)},
        {R"({"minAmount": 0})", "-3", "3", Value(3)},
        {R"({"minAmount": -5})", "-100", "-100", Value(-100)},
        {R"({"decimalPlaces": 2})", "3.25", "3.25", Value(3.25)},
        {R"({"decimalPlaces": 2})", "a1b.c5", "1.5", Value(1.5)},
        {"{}", "1,000", "1,000", Value()},
    };
    int index = 0;
    for (const TypingCase& row : cases) {
        SCOPED_TRACE(std::string(row.args) + " keys '" + row.keys + "'");
        const QString id = QStringLiteral("n%1").arg(index++);
        NumberQuestionWidget* question = number(QString::fromUtf8(row.args), id);
        ASSERT_NE(question, nullptr);
        type(question, QString::fromUtf8(row.keys));
        EXPECT_EQ(question->lineEdit()->text(), QString::fromUtf8(row.shown));
        EXPECT_EQ(stored(id), row.stored);
    }

    // A paste goes through the same filter as typing: letters, colon, blanks and the point fall
    // out, which leaves -45.
    NumberQuestionWidget* pasted = number(QStringLiteral("{}"), QStringLiteral("pasted"));
    QApplication::clipboard()->setText(QStringLiteral("Total: -4.5 kg"));
    pasted->lineEdit()->paste();
    settle();
    EXPECT_EQ(pasted->lineEdit()->text(), QStringLiteral("-45"));
}

// These checks judge text that the filter has let through: 1.234 can be typed with two decimal
// places allowed, but fails here. With minAmount 10 above maxAmount 5 the lower bound comes first,
// so 7 gets its message, while 12 passes it and fails the upper one. An empty answer skips the
// bounds and fails only when it is required.
TEST_F(TextNumberQuestionsTest, NumberChecksReadTheTypedText) {
    const std::vector<CheckCase> cases = {
        {R"({"minAmount": 5})", "4", "*This field must be at least 5.0"},
        {R"({"minAmount": 5})", "5", std::nullopt},
        {R"({"maxAmount": 10})", "11", "*This field must be at most 10.0"},
        {R"({"minAmount": -5})", "-100", std::nullopt},
        {R"({"decimalPlaces": 2})", "1.234", "The value can have no more than 2 decimal places"},
        {R"({"decimalPlaces": 2})", "1.23", std::nullopt},
        {"{}", "1,000", "*This field is invalid"},
        {R"({"minAmount": 10, "maxAmount": 5})", "7", "*This field must be at least 10.0"},
        {R"({"minAmount": 10, "maxAmount": 5})", "12", "*This field must be at most 5.0"},
        {R"({"minAmount": 10, "maxAmount": 5})", "", std::nullopt},
        {R"({"requiredIf": true})", "", "*This field is required"},
    };
    int index = 0;
    for (const CheckCase& row : cases) {
        SCOPED_TRACE(std::string(row.args) + " typed '" + row.typed + "'");
        NumberQuestionWidget* question =
            number(QString::fromUtf8(row.args), QStringLiteral("c%1").arg(index++));
        type(question, QString::fromUtf8(row.typed));
        EXPECT_EQ(check(question), row.message);
    }
}

struct WrittenCase {
    const char* args;
    Value value;
    const char* shown;
};

// The value is in the store before the build, so the text shown is the one the question opens
// with. A format with two points is not usable, and 1.25 falls back to decimalPlaces 1. It becomes
// 1.2, and 2.5 without places becomes 2, so these halves do not round up. decimalPlaces does not
// pad: 3.5 stays 3.5 with two places.
TEST_F(TextNumberQuestionsTest, ValuesAreWrittenWithTheNumberFormat) {
    const std::vector<WrittenCase> cases = {
        {"{}", Value(2.5), "2"},
        {R"({"decimalPlaces": 2})", Value(3.5), "3.5"},
        {R"({"decimalPlaces": 2})", Value(3), "3.0"},
        {R"({"decimalPlaces": 1})", Value(7), "7"},
        {R"({"decimalPlaces": -1})", Value(7.25), "7"},
        {R"({"format": "0000"})", Value(42), "0042"},
        {R"({"format": "#,##0.00"})", Value(1234.5), "1,234.50"},
        {R"({"format": "#,##0.00"})", Value(-1234567), "-1,234,567.00"},
        {R"({"format": "#.##.##", "decimalPlaces": 1})", Value(1.25), "1.2"},
        {"{}", Value("12"), "12"},
        {"{}", Value("twelve"), ""},
    };
    int index = 0;
    for (const WrittenCase& row : cases) {
        SCOPED_TRACE(std::string(row.args) + " value " + row.value.toText().toStdString());
        const QString id = QStringLiteral("w%1").arg(index++);
        registry->setValue(id, row.value);
        NumberQuestionWidget* question = number(QString::fromUtf8(row.args), id);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->lineEdit()->text(), QString::fromUtf8(row.shown));
    }
}

TEST_F(TextNumberQuestionsTest, AGroupingFormatReadsBackWhatItWrites) {
    registry->setValue(QStringLiteral("price"), 1234.5);
    NumberQuestionWidget* question = number(
        QStringLiteral(R"({"format": "#,##0.00", "decimalPlaces": 2})"), QStringLiteral("price"));
    EXPECT_EQ(question->lineEdit()->text(), QStringLiteral("1,234.50"));
    // Opening must not change the stored number, although the field shows it with a comma and a
    // second decimal.
    EXPECT_EQ(stored(QStringLiteral("price")), Value(1234.5));
    EXPECT_EQ(check(question), std::nullopt);

    // The 9 lands behind the text set at opening. Typing does not reformat it, so the third
    // decimal stays and the check can refuse it.
    type(question, QStringLiteral("9"));
    EXPECT_EQ(question->lineEdit()->text(), QStringLiteral("1,234.509"));
    EXPECT_EQ(check(question), QStringLiteral("The value can have no more than 2 decimal places"));
    // The first backspace takes the 9 and the second the closing 0. That leaves 1,234.5, which
    // reads as 1234.5 again.
    QTest::keyClick(question->editor(), Qt::Key_Backspace);
    QTest::keyClick(question->editor(), Qt::Key_Backspace);
    settle();
    EXPECT_EQ(stored(QStringLiteral("price")), Value(1234.5));
    EXPECT_EQ(check(question), std::nullopt);
}

TEST_F(TextNumberQuestionsTest, APresetNumberMatchesByItsTextForm) {
    registry->setValue(QStringLiteral("five"), 5);
    NumberQuestionWidget* question =
        number(QStringLiteral(R"({"calculatedValue": "5"})"), QStringLiteral("five"));
    // A cast to a reference throws std::bad_cast if the properties are of another type, so a
    // mismatch cannot go on as a null pointer.
    const auto& model = dynamic_cast<const InputQuestionProperty&>(question->properties());
    EXPECT_TRUE(model.isCalculatedValue(Value(5)));
    EXPECT_TRUE(model.isCalculatedValue(Value("5")));
    EXPECT_FALSE(model.isCalculatedValue(Value(6)));
    EXPECT_EQ(question->lineEdit()->text(), QStringLiteral("5"));
}

TEST_F(TextNumberQuestionsTest, CalculatedAnswersFollowTheirListenKeysWhileTheUserTypesElsewhere) {
    TextQuestionWidget* other = text(QStringLiteral("{}"), QStringLiteral("remarks"));
    auto* label = qobject_cast<TextQuestionWidget*>(build(QStringLiteral(
        R"({"type": "text_question", "id": "label", "listen": ["site"],
            "args": {"calculatedValue": "${site}"}})")));
    auto* total = qobject_cast<NumberQuestionWidget*>(build(QStringLiteral(
        R"({"type": "number_question", "id": "total", "listen": ["qty"],
            "args": {"calculatedValue": "${qty * 2}"}})")));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(total, nullptr);
    settle();
    type(other, QStringLiteral("Gate open"));

    registry->setValue(QStringLiteral("site"), QStringLiteral("North"));
    // This key is in neither listen list, so the label has to stay at North and the total has to
    // depend on qty alone.
    registry->setValue(QStringLiteral("plot"), QStringLiteral("7"));
    registry->setValue(QStringLiteral("qty"), 4);
    settle();
    EXPECT_EQ(label->lineEdit()->text(), QStringLiteral("North"));
    EXPECT_EQ(stored(QStringLiteral("label")), Value("North"));
    EXPECT_EQ(total->lineEdit()->text(), QStringLiteral("8"));
    EXPECT_EQ(stored(QStringLiteral("total")), Value(8));

    registry->setValue(QStringLiteral("qty"), 5);
    settle();
    EXPECT_EQ(stored(QStringLiteral("total")), Value(10));
    EXPECT_EQ(other->lineEdit()->text(), QStringLiteral("Gate open"));
    EXPECT_EQ(stored(QStringLiteral("remarks")), Value("Gate open"));
}

TEST_F(TextNumberQuestionsTest, OnChangedRunsOncePerUserEditAndNeverOnACompletedForm) {
    std::vector<QString> calls;
    TextQuestionWidget* question = textCounting(calls);
    ASSERT_NE(question, nullptr);
    type(question, QStringLiteral("abc"));
    EXPECT_EQ(calls, (std::vector<QString>{"a", "ab", "abc"}));

    // A write from outside changes the field too, but it is no user edit, so the count of calls
    // stays at three.
    registry->setValue(QStringLiteral("notes"), QStringLiteral("from the store"));
    settle();
    EXPECT_EQ(question->lineEdit()->text(), QStringLiteral("from the store"));
    EXPECT_EQ(calls.size(), 3U);

    registry->setValue(QStringLiteral("Form~!Completed"), true);
    settle();
    EXPECT_FALSE(question->lineEdit()->isEnabled());
    EXPECT_FALSE(question->clearButton()->isVisibleTo(question));
    // Qt drops key events sent to a disabled widget, so neither the callback nor the store may see
    // these letters.
    QTest::keyClicks(question->lineEdit(), QStringLiteral("xyz"));
    settle();
    EXPECT_EQ(calls.size(), 3U);
    EXPECT_EQ(stored(QStringLiteral("notes")), Value("from the store"));
}

TEST_F(TextNumberQuestionsTest, ReadOnlyFieldsAreDisabledAndFilledWithTheShadow) {
    TextQuestionWidget* question =
        text(QStringLiteral(R"({"readonlyIf": true, "defaultValue": "Fixed"})"));
    EXPECT_FALSE(question->lineEdit()->isEnabled());
    EXPECT_EQ(question->lineEdit()->text(), QStringLiteral("Fixed"));
    const InputDecoration& shown = question->decorator()->decoration();
    EXPECT_TRUE(shown.filled);
    EXPECT_EQ(shown.fillColor, standInTheme()->colorScheme.shadow);
    EXPECT_EQ(shown.contentPadding, QMargins(12, 8, 12, 8));

    // Two things differ from the first question: this one is editable and it is built in a tablet
    // context. The expected fill and padding belong to both together.
    auto* editable = qobject_cast<TextQuestionWidget*>(
        build(QStringLiteral(R"({"type": "text_question", "id": "free", "args": {}})"),
              contextFor(kTabletPortrait)));
    settle();
    EXPECT_TRUE(editable->lineEdit()->isEnabled());
    EXPECT_EQ(editable->decorator()->decoration().fillColor, QColor(Qt::transparent));
    EXPECT_EQ(editable->decorator()->decoration().contentPadding, QMargins(16, 14, 16, 14));
}

TEST_F(TextNumberQuestionsTest, APressOutsideTheFieldTakesItsFocus) {
    TextQuestionWidget* question = text(QStringLiteral("{}"));
    question->editor()->setFocus();
    QApplication::processEvents();
    // Asserted first, since the last check would also hold for a field that never had the focus.
    ASSERT_TRUE(question->editor()->hasFocus());
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(5, window->height() - 5));
    QApplication::processEvents();
    EXPECT_FALSE(question->editor()->hasFocus());
}

}  // namespace
}  // namespace quillmere::testing
