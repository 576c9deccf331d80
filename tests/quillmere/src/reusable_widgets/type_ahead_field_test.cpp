/*
 * Drives the type-ahead field by focus, keys and clicks, and reads the outcome from its suggestion
 * model and its selection signal. Suggestions come either from a plain callback that answers at
 * once or from a task, for which PendingAnswers holds each answer back until the test releases it.
 * That control over the order shows which answers the field keeps and which it drops. The flow
 * layout is tested at the end on its own, with plain widgets of fixed size.
 */
#include <gtest/gtest.h>

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QTest>
#include <map>
#include <stdexcept>

#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/reusable_widgets/flow_layout.h"
#include "quillmere/src/reusable_widgets/type_ahead_field.h"
#include "quillmere/src/reusable_widgets/type_ahead_suggestion_model.h"
#include "test_deadline.h"

namespace quillmere::testing {
namespace {

using Status = TypeAheadSuggestionModel::Status;

// Answers that the test releases one by one, in any order, each for the text it was asked.
class PendingAnswers {
public:
    // The text is taken by value because the coroutine outlives the call: its own copy is still
    // needed after the suspension, when the suggestions are built.
    QCoro::Task<TypeAheadSuggestions> ask(QString text) {
        // Answers are filed by text, so asking the same text again replaces the earlier promise.
        auto& promise = promises_[text];
        promise = std::make_unique<QPromise<int>>();
        promise->start();
        QFuture<int> future = promise->future();
        // The task rests here until release() gives the promise its result.
        const int outcome = co_await future;
        if (outcome < 0) {
            throw std::runtime_error("lookup failed");
        }
        TypeAheadSuggestions answer;
        // For the text "ab" and an outcome of 2 this gives "ab0" with value 0 and "ab1" with value
        // 1, so a row shows which request it answers.
        for (int index = 0; index < outcome; ++index) {
            answer.append({text + QString::number(index), index});
        }
        co_return answer;
    }
    // count suggestions for the text, or a failure for a negative count.
    void release(const QString& text, int count) {
        // at() throws for a text that was not asked, so a wrong expectation in a test does not
        // pass unnoticed. The result must be added before the promise is finished, and the events
        // are processed afterwards so that the waiting task resumes before release() returns.
        promises_.at(text)->addResult(count);
        promises_.at(text)->finish();
        QCoreApplication::processEvents();
    }
    // Counts different texts, not calls.
    std::size_t asked() const { return promises_.size(); }

private:
    std::map<QString, std::unique_ptr<QPromise<int>>> promises_;
};

class TypeAheadFieldTest : public ::testing::Test {
protected:
    TypeAheadFieldTest() {
        window.resize(400, 400);
        field = new TypeAheadField(&window);
        field->setGeometry(10, 10, 300, 30);
        window.show();
        window.activateWindow();
        // The outcome of the wait is dropped, so a window that does not become active does not end
        // the test here.
        static_cast<void>(
            QTest::qWaitForWindowActive(&window, tarnwell::testing::remainingTestWaitMs()));
    }

    // Reads the model and not the view, and so includes the status rows such as the one for
    // loading.
    QStringList shownRows() const {
        QStringList rows;
        TypeAheadSuggestionModel* model = field->suggestionModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            rows << model->data(model->index(row), Qt::DisplayRole).toString();
        }
        return rows;
    }
    // The window gave the field the focus when it opened.
    void focusField() {
        // Setting the focus on a widget that already has it sends no focus event, so it is cleared
        // first to make the field see a fresh focus.
        field->lineEdit()->clearFocus();
        field->lineEdit()->setFocus();
    }
    // keyClicks sends one key at a time, so the field's text changes once for each character.
    void type(const QString& text) {
        QTest::keyClicks(field->lineEdit(), text);
        QCoreApplication::processEvents();
    }

    QWidget window;
    TypeAheadField* field;
};

TEST_F(TypeAheadFieldTest, APlainCallbackAnswersAtOnceAndAPickIsSignalled) {
    const QStringList fruit{"Apple", "Banana", "Cherry"};
    field->setSuggestions([&fruit](const QString& text) {
        TypeAheadSuggestions found;
        for (const QString& name : fruit) {
            // Every text contains the empty one, so the untouched field offers the whole list.
            if (name.contains(text, Qt::CaseInsensitive)) {
                found.append({name, name.left(1)});
            }
        }
        return found;
    });
    std::vector<QVariant> picked;
    QObject::connect(
        field, &TypeAheadField::suggestionSelected,
        [&picked](const TypeAheadSuggestion& chosen) { picked.push_back(chosen.value); });
    focusField();
    EXPECT_TRUE(field->suggestionsOpen());
    EXPECT_EQ(shownRows(), fruit);
    type("an");
    EXPECT_EQ(shownRows(), QStringList{"Banana"});
    // The text is now "anx", which no fruit contains.
    type("x");
    EXPECT_EQ(field->suggestionModel()->status(), Status::empty);
    EXPECT_EQ(shownRows(), QStringList{"No items found."});
    // The status row cannot be picked.
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(picked.empty());

    // Two steps back turn "anx" into "a", which is in Apple and Banana but not in Cherry.
    QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(shownRows(), (QStringList{"Apple", "Banana"}));
    // One step down reaches the second row, Banana, whose value is its first letter.
    QTest::keyClick(field->lineEdit(), Qt::Key_Down);
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].toString(), "B");
    EXPECT_FALSE(field->suggestionsOpen());

    // A click on a row picks it too; Escape closes the list.
    field->requestSuggestions();
    QListView* view = field->suggestionsView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(field->suggestionModel()->index(0)).center());
    ASSERT_EQ(picked.size(), 2u);
    // The first row is still Apple, so the earlier pick has not narrowed the list down to Banana.
    EXPECT_EQ(picked[1].toString(), "A");
    field->requestSuggestions();
    QTest::keyClick(field->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(field->suggestionsOpen());

    // A tap elsewhere takes the focus from the field and closes the list.
    field->requestSuggestions();
    // The field covers x from 10 to 309 and y from 10 to 39, so this point is on the bare window.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(380, 380));
    EXPECT_FALSE(field->lineEdit()->hasFocus());
    EXPECT_FALSE(field->suggestionsOpen());
}

TEST_F(TypeAheadFieldTest, ATaskShowsProgressThenOnlyTheLatestAnswerOrItsFailure) {
    PendingAnswers answers;
    field->setSuggestionsTask([&answers](QString text) { return answers.ask(std::move(text)); });
    focusField();
    EXPECT_EQ(field->suggestionModel()->status(), Status::loading);
    EXPECT_EQ(shownRows(), QStringList{"Loading…"});

    type("a");
    type("b");
    // Three requests are open: one for the empty text on focus, then "a", then "ab".
    ASSERT_EQ(answers.asked(), 3u);
    // The answer for "ab" comes first; the late ones for "" and "a" are dropped.
    answers.release("ab", 2);
    EXPECT_EQ(shownRows(), (QStringList{"ab0", "ab1"}));
    answers.release("a", 5);
    answers.release("", 1);
    // Five rows for "a" or one for the empty text would show here if a late answer replaced the
    // latest one.
    EXPECT_EQ(shownRows(), (QStringList{"ab0", "ab1"}));

    type("c");
    answers.release("abc", 0);
    EXPECT_EQ(field->suggestionModel()->status(), Status::empty);
    type("d");
    // A negative count makes the task throw. The field must turn that into its error row, distinct
    // from the empty answer before it.
    answers.release("abcd", -1);
    EXPECT_EQ(field->suggestionModel()->status(), Status::error);
    EXPECT_EQ(shownRows(), QStringList{"The suggestions could not be loaded."});
}

TEST_F(TypeAheadFieldTest, AnAnswerArrivingAfterTheFieldIsGoneIsDropped) {
    PendingAnswers answers;
    field->setSuggestionsTask([&answers](QString text) { return answers.ask(std::move(text)); });
    focusField();
    // The task is still suspended at this point and resumes only with the release below, when the
    // field it would have reported to no longer exists.
    delete field;
    answers.release("", 3);
    // There is nothing left to compare: getting here without a crash is the result.
    SUCCEED();
}

TEST_F(TypeAheadFieldTest, AReadOnlyFieldTakesNoTextAndOffersNothing) {
    int asked = 0;
    field->setSuggestions([&asked](const QString&) {
        ++asked;
        return TypeAheadSuggestions{{QStringLiteral("One"), 1}};
    });
    // Set before the focus arrives, because the focus alone would already ask for suggestions.
    field->setReadOnly(true);
    focusField();
    type("on");
    EXPECT_EQ(field->lineEdit()->text(), "");
    EXPECT_FALSE(field->suggestionsOpen());
    // The list is not merely kept closed: the callback itself is not run.
    EXPECT_EQ(asked, 0);
}

// Chips of 100 wide in a 330-wide row with gaps of 5: three fit a row.
TEST(FlowLayoutTest, WrapsItemsIntoRowsWithTheGapsBetweenThem) {
    QWidget host;
    auto* flow = new FlowLayout(5, 5, &host);
    flow->setContentsMargins(0, 8, 0, 8);
    std::vector<QWidget*> items;
    for (int index = 0; index < 4; ++index) {
        auto* item = new QWidget(&host);
        item->setFixedSize(100, 20);
        flow->addWidget(item);
        items.push_back(item);
    }
    // Three items need 3 * 100 + 2 * 5 = 310 and a fourth would need 415, so two rows of 20 stand
    // with a gap of 5 between the margins of 8.
    EXPECT_EQ(flow->heightForWidth(330), 8 + 20 + 5 + 20 + 8);
    // All four need 415, which fits in 1000, so one row remains and there is no gap between rows.
    EXPECT_EQ(flow->heightForWidth(1000), 8 + 20 + 8);
    flow->setGeometry(QRect(0, 0, 330, flow->heightForWidth(330)));
    EXPECT_EQ(items[0]->geometry(), QRect(0, 8, 100, 20));
    // The third item starts after two items and two gaps: 2 * (100 + 5) = 210.
    EXPECT_EQ(items[2]->geometry(), QRect(210, 8, 100, 20));
    // The second row starts below the top margin, a row and a gap: 8 + 20 + 5 = 33.
    EXPECT_EQ(items[3]->geometry(), QRect(0, 33, 100, 20));
    // An item wider than the row gets a row of its own.
    items[1]->setFixedSize(500, 20);
    // Drops whatever the layout remembers of the old size before it is laid out again.
    flow->invalidate();
    flow->setGeometry(QRect(0, 0, 330, 200));
    // The wide item leaves the first row to its neighbour and starts the second at 33. The next
    // item cannot stand beside it and moves to 33 + 20 + 5 = 58.
    EXPECT_EQ(items[1]->geometry().topLeft(), QPoint(0, 33));
    EXPECT_EQ(items[2]->geometry().topLeft(), QPoint(0, 58));
}

}  // namespace
}  // namespace quillmere::testing
