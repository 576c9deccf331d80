/*
 * Exercises the lookup question in its single and multiple views against an in-memory data source,
 * from searching and choosing to defaults, removal and details. The search field's pause and the
 * source's answers run on the same manual clock, so nothing timed happens until a test advances
 * it. Starting answers are stored before the question is built; the test then opens the search,
 * picks rows or presses cards, and compares the store with the cards shown. The last two tests use
 * the in-memory source and the details dialog without a question.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_multi_widget.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_single_widget.h"
#include "quillmere/src/element_widgets/local_lookup/lookup_entry_card.h"
#include "quillmere/src/element_widgets/local_lookup/lookup_suggestion_delegate.h"
#include "quillmere/src/element_widgets/local_lookup/remove_item_dialog.h"
#include "quillmere/src/models/contact_lookup_entry.h"
#include "quillmere/src/registry/converters/lookup_entry_converter.h"
#include "quillmere/src/registry/converters/lookup_entry_set_converter.h"
#include "quillmere/src/reusable_widgets/type_ahead_suggestion_model.h"
#include "support/element_fixture.h"
#include "support/local_lookup/in_memory_local_lookup.h"
#include "support/local_lookup/lookup_details_dialog.h"
#include "support/manual_timer_source.h"
#include "test_deadline.h"

namespace quillmere::testing {
namespace {

// How long the in-memory source takes to answer. It is separate from the field's own pause after
// typing, so a typed search needs kSearchDelayMs plus this before its rows appear.
constexpr int kDelayMs = 50;

// Lookup questions in a shown window, searching the in-memory data; its answers and the
// search delay wait on the test's clock.
class LocalLookupTest : public ElementFixture {
protected:
    LocalLookupTest() {
        lookup->setDelayMs(kDelayMs);
        registry->setLocalLookupService(lookup);
        window->resize(kPhonePortrait.toSize());
        window->show();
        // Keyboard focus takes effect only in an active window, and focus is what starts the first
        // search. The wait for activation is limited to the time the test has left.
        window->activateWindow();
        static_cast<void>(
            QTest::qWaitForWindowActive(window.get(), tarnwell::testing::remainingTestWaitMs()));
    }

    template <typename View>
    View* question(const QString& args, const QString& id) {
        build(
            QStringLiteral(R"({"type": "local_lookup", "id": "%1", "args": {%2}})").arg(id, args));
        settle();
        // The lookup asks for the view type as well as the id, so a question built as the other
        // kind gives null.
        auto* view = window->findChild<View*>(id);
        // A question that is not shown has no panel and therefore no search field to put on the
        // manual clock.
        if (view && view->panel()) {
            view->panel()->searchField()->setDebounce(LocalLookupPanel::kSearchDelayMs, &clock);
        }
        return view;
    }
    LocalLookupSingleWidget* single(const QString& args,
                                    const QString& id = QStringLiteral("who")) {
        return question<LocalLookupSingleWidget>(args, id);
    }
    LocalLookupMultiWidget* multi(const QString& args, const QString& id = QStringLiteral("who")) {
        // The added argument brings its own comma, so args must not be empty here or the JSON
        // would end in a stray comma.
        return question<LocalLookupMultiWidget>(QStringLiteral(R"("multiSelect": true, )") + args,
                                                id);
    }

    // Moving the clock fires the timers that have come due; settling then lets the events they
    // caused reach the views.
    void advance(int ms) {
        clock.advance(ms);
        settle();
    }
    // Focuses the search field (which searches at once) and waits for the answer.
    TypeAheadField* openSearch(LocalLookupPanel* panel) {
        TypeAheadField* field = panel->searchField();
        // Focus searches without the typing pause, so advancing by the answer delay is enough.
        // Setting focus on a field that already has it does nothing, so a second call depends on
        // the field having lost focus, which happens after a pick.
        field->lineEdit()->setFocus(Qt::MouseFocusReason);
        advance(kDelayMs);
        return field;
    }
    // Settling does not move the clock, so after this the typed text is in the field but its
    // search has not started.
    void type(TypeAheadField* field, const QString& text) {
        QTest::keyClicks(field->lineEdit(), text);
        settle();
    }
    // Reads whatever the list displays, which includes message rows such as "No items found!" and
    // not just entries.
    static QStringList rows(TypeAheadField* field) {
        QStringList texts;
        TypeAheadSuggestionModel* model = field->suggestionModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            texts << model->data(model->index(row), Qt::DisplayRole).toString();
        }
        return texts;
    }
    // The list draws its rows in the viewport, so the click goes there, at the centre of the row's
    // rectangle. The row has to be in view for the click to reach it.
    static void pick(TypeAheadField* field, int row) {
        QListView* view = field->suggestionsView();
        const QRect place = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
    }

    // The ids stored under the key, in order; "none" when nothing is stored.
    QString storedIds(const QString& key = QStringLiteral("who")) const {
        const Value value = stored(key);
        if (value.isNull()) {
            return QStringLiteral("none");
        }
        QStringList ids;
        // A value that also converts to a single entry is not treated as a set. That keeps the two
        // shapes apart in the result: "12" for a single entry, "[7,12]" for a set, "[]" for an
        // emptied set and "other" for anything else that is stored.
        if (const auto set = LookupEntrySetConverter().from(value);
            set && !LookupEntryConverter().from(value)) {
            for (const auto& entry : *set) {
                ids << QString::number(entry->id());
            }
            return QLatin1Char('[') + ids.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        const auto entry = LookupEntryConverter().from(value);
        return entry ? QString::number((*entry)->id()) : QStringLiteral("other");
    }
    bool changedFlag(const QString& key = QStringLiteral("who")) const {
        // A missing flag and a value that is not a bool both count as unchanged.
        const bool* flag = stored(key + QStringLiteral("~!changed")).asBool();
        return flag && *flag;
    }
    // Validates the whole form, then reads the error stored for one key. No text under that key
    // gives nullopt, which means the question passed.
    std::optional<QString> errorAfterValidating(const QString& key = QStringLiteral("who")) {
        form.validate();
        settle();
        const Value error = stored(key + QStringLiteral("~!error"));
        return error.asText() ? std::optional<QString>(*error.asText()) : std::nullopt;
    }
    // Presses the close button of the card and answers the dialog.
    void removeThroughDialog(LookupEntryCard* card, bool remove) {
        ASSERT_NE(card->closeButton(), nullptr);
        QTest::mouseClick(card->closeButton(), Qt::LeftButton);
        settle();
        RemoveItemDialog* dialog = nullptr;
        // A dialog closed earlier can still be a child of the window, so only a visible one is
        // accepted.
        for (RemoveItemDialog* open : window->findChildren<RemoveItemDialog*>()) {
            if (open->isVisible()) {
                dialog = open;
            }
        }
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(remove ? dialog->removeButton() : dialog->cancelButton(), Qt::LeftButton);
        settle();
        // Destroys the closed dialog at once, so that a later search of the window does not find
        // it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared before the lookup, because members are initialised in this order and the lookup is
    // constructed with the clock's address.
    ManualTimerSource clock;
    std::shared_ptr<InMemoryLocalLookup> lookup = std::make_shared<InMemoryLocalLookup>(&clock);
};

TEST_F(LocalLookupTest, OnlyTheFourServedKindsAreShown) {
    struct Case {
        const char* args;
        bool visible;
    };
    // Gives the rows the ids q1 to q9, so each search of the window finds the view of its own row.
    int index = 0;
    for (const Case& row :
         {Case{"", false}, Case{R"("lookupType": "other")", false},
          Case{R"("lookupType": "registerRecordCondition")", false},
          Case{R"("lookupType": "onlineServices")", false},
          Case{R"("lookupType": "contact", "visibleIf": false)", false},
          Case{R"("lookupType": "contact")", true}, Case{R"("lookupType": "species")", true},
          Case{R"("lookupType": "planComponent")", true},
          Case{R"("lookupType": "registerRecord", "needsFormField": false)", true}}) {
        SCOPED_TRACE(row.args);
        const QString id = QStringLiteral("q%1").arg(++index);
        build(QStringLiteral(R"({"type": "local_lookup", "id": "%1", "args": {%2}})")
                  .arg(id, QString::fromUtf8(row.args)));
        settle();
        auto* view = window->findChild<LocalLookupSingleWidget*>(id);
        // A question that is not shown still has its view; what it lacks is the panel, as checked
        // below.
        ASSERT_NE(view, nullptr);
        const auto& model = dynamic_cast<const LocalLookupProperty&>(view->properties());
        EXPECT_EQ(model.visibleIf(), row.visible);
        EXPECT_EQ(view->panel() != nullptr, row.visible);
        // The last row asks for needsFormField false and still gets true, so this kind of question
        // does not let its definition switch the field off.
        EXPECT_TRUE(model.needsFormField());
        EXPECT_FALSE(model.showClearIcon());
        EXPECT_TRUE(model.addLabel());
    }
}

TEST_F(LocalLookupTest, TheModelWritesItsKeys) {
    auto* view = multi(
        QStringLiteral(R"("lookupType": "species", "onChanged": "${simplePrintMessage('x')}")"));
    const auto& model = dynamic_cast<const LocalLookupProperty&>(view->properties());
    EXPECT_EQ(model.typeName(), "local_lookup");
    const ValueMap json = model.toJson();
    EXPECT_EQ(json.value(QStringLiteral("lookupType")), Value(QStringLiteral("species")));
    EXPECT_EQ(json.value(QStringLiteral("multiSelect")), Value(true));
    EXPECT_TRUE(json.contains(QStringLiteral("onChanged")));
}

TEST_F(LocalLookupTest, ASearchRunsWhenTheBoxOpensAndOnceTypingPauses) {
    auto* view = single(QStringLiteral(R"("lookupType": "contact")"));
    TypeAheadField* field = openSearch(view->panel());
    // The recorded call ends in a space because the text searched for on opening is empty. That
    // search matches all four contacts.
    EXPECT_EQ(lookup->calls(), QStringList{"search contact "});
    EXPECT_EQ(rows(field).size(), 4);
    lookup->clearCalls();
    // Each key comes 100 ms after the one before, which is shorter than the pause, so every key
    // starts the wait again and no search may run inside the loop.
    for (const QChar key : QStringLiteral("aro")) {
        type(field, key);
        advance(100);
    }
    EXPECT_TRUE(lookup->calls().isEmpty());
    // The loop already let 100 ms pass after the last key, so only the rest of the pause is left.
    // One search follows, with the full text "aro" and none for "a" or "ar".
    advance(LocalLookupPanel::kSearchDelayMs - 100);
    EXPECT_EQ(lookup->calls(), QStringList{"search contact aro"});
    // While it runs, the progress row.
    EXPECT_EQ(field->suggestionModel()->status(), TypeAheadSuggestionModel::Status::loading);
    advance(kDelayMs);
    EXPECT_EQ(rows(field), QStringList{"Aroha Ngata"});
}

TEST_F(LocalLookupTest, ASlowEarlierAnswerIsNotShown) {
    auto* view = single(QStringLiteral(R"("lookupType": "species")"));
    TypeAheadField* field = openSearch(view->panel());
    // The search for "i" is given a slow answer, and the one for "im" below a 10 ms answer that
    // overtakes it.
    lookup->setDelayMs(1000);
    type(field, QStringLiteral("i"));
    advance(LocalLookupPanel::kSearchDelayMs);
    lookup->setDelayMs(10);
    type(field, QStringLiteral("m"));
    advance(LocalLookupPanel::kSearchDelayMs + 10);
    EXPECT_EQ(rows(field), QStringList{"Rimu"});
    // By now the slow answer for "i" has come due as well. It belongs to an older text, so the
    // rows for "im" must stay.
    advance(1000);
    EXPECT_EQ(rows(field), QStringList{"Rimu"});
}

TEST_F(LocalLookupTest, EmptyAndFailedSearchesShowTheirRowsAndChangeNothing) {
    // Contact 12 is stored first, so the end of the test can show that neither an empty result nor
    // an error touches the answer.
    registry->setValue(QStringLiteral("who"),
                       Value(ContactLookupEntry(12, "Ben Carter", "", "").toMap()));
    auto* view = single(QStringLiteral(R"("lookupType": "contact")"));
    TypeAheadField* field = openSearch(view->panel());
    type(field, QStringLiteral("zz"));
    // Waits out both delays: the pause after the last key, then the time the source takes to
    // answer.
    advance(LocalLookupPanel::kSearchDelayMs + kDelayMs);
    EXPECT_EQ(rows(field), QStringList{"No items found!"});
    lookup->setFailure(QStringLiteral("the database is locked"));
    // Another key is needed to start a new search, now for "zzz", which meets the failure set
    // above.
    type(field, QStringLiteral("z"));
    advance(LocalLookupPanel::kSearchDelayMs + kDelayMs);
    EXPECT_EQ(rows(field), QStringList{"Error: the database is locked"});
    EXPECT_EQ(storedIds(), "12");
}

TEST_F(LocalLookupTest, ContactRowsAndCardsShowTheFirstNumberAndMarkMore) {
    registry->setValue(QStringLiteral("who"),
                       Value(ValueList{lookup->entries(LookupType::contact)[0]->toMap()}));
    auto* view = multi(QStringLiteral(R"("lookupType": "contact")"));
    TypeAheadField* field = openSearch(view->panel());
    const LookupSuggestionDelegate* rowsShown = view->panel()->suggestionDelegate();
    ASSERT_EQ(rows(field).size(), 4);
    EXPECT_EQ(rowsShown->entryAt(0)->name(), "Aroha Ngata");
    // A stored entry is a plain entry: its card shows the name and its stored summary.
    const std::vector<LookupEntryCard*> cards = view->panel()->cards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->titleLine()->text(), "Aroha Ngata");
    // The trailing dots say that the contact has further numbers. The contact picked below shows
    // its number without them.
    EXPECT_EQ(cards[0]->summaryLine()->text(), "021 555 0107, ...");

    pick(field, 1);
    settle();
    ASSERT_EQ(view->panel()->cards().size(), 2u);
    EXPECT_EQ(view->panel()->cards()[1]->summaryLine()->text(), "027 555 0112");
    // The picked contact is added after the stored one, so the set keeps the order in which
    // entries were chosen.
    EXPECT_EQ(storedIds(), "[7,12]");
    EXPECT_TRUE(view->searchController()->text().isEmpty());
    // Giving up focus matters for the next choice, because the search starts when the field gains
    // focus.
    EXPECT_FALSE(field->lineEdit()->hasFocus());
}

TEST_F(LocalLookupTest, ChoosingInTheSingleViewReplacesAndInTheMultipleViewAddsOnce) {
    auto* one = single(QStringLiteral(R"("lookupType": "species")"), "one");
    auto* many = multi(QStringLiteral(R"("lookupType": "species")"), "many");
    // The single view keeps just the last choice: row 0 is stored first, then row 2 replaces it,
    // leaving 303.
    for (int row : {0, 2}) {
        pick(openSearch(one->panel()), row);
        settle();
    }
    EXPECT_EQ(storedIds("one"), "303");
    // Row 1 stores 302 and row 0 adds 301. Picking row 1 again changes nothing, so the set ends as
    // [302,301], in the order of choosing and without a duplicate.
    for (int row : {1, 0, 1}) {
        pick(openSearch(many->panel()), row);
        settle();
    }
    EXPECT_EQ(storedIds("many"), "[302,301]");
    EXPECT_TRUE(changedFlag("many"));
    EXPECT_EQ(many->panel()->cards().size(), 2u);
}

TEST_F(LocalLookupTest, AnIntegerTextDefaultIsLookedUpOnceByItsId) {
    // Four defaults are compared. The text "42" is looked up in both kinds, while the number 42
    // and the text "0" cause no lookup at all.
    auto* contact = single(QStringLiteral(R"("lookupType": "contact", "defaultValue": "42")"), "c");
    auto* species = single(QStringLiteral(R"("lookupType": "species", "defaultValue": "42")"), "s");
    auto* number = multi(QStringLiteral(R"("lookupType": "contact", "defaultValue": 42)"), "n");
    auto* zero = multi(QStringLiteral(R"("lookupType": "contact", "defaultValue": "0")"), "z");
    // Refreshing while the first answer is still pending must not send the same request again. The
    // call list below holds one request for each of the two text defaults.
    contact->refresh();
    settle();
    EXPECT_EQ(lookup->calls(), (QStringList{"getById contact 42", "getById species 42"}));
    advance(kDelayMs);
    EXPECT_EQ(storedIds("c"), "42");
    EXPECT_EQ(contact->panel()->cards().at(0)->titleLine()->text(), "Mere Tait");
    // The species source has no entry 42. An answer without an entry stores nothing and does not
    // mark the question as changed.
    EXPECT_EQ(storedIds("s"), "none");
    EXPECT_FALSE(changedFlag("s"));
    EXPECT_EQ(storedIds("n"), "none");
    EXPECT_EQ(storedIds("z"), "none");
    EXPECT_TRUE(species->panel()->cards().empty() && number->panel()->cards().empty()
                && zero->panel()->cards().empty());
    // Counted again after the answers came, since storing the found contact could itself set off
    // another lookup.
    EXPECT_EQ(lookup->calls().size(), 2);
}

TEST_F(LocalLookupTest, ALookupByIdThatFailsOrAnswersAfterAChoiceChangesNothing) {
    lookup->setFailure(QStringLiteral("no database"));
    single(QStringLiteral(R"("lookupType": "contact", "defaultValue": "7")"), "failing");
    advance(kDelayMs);
    EXPECT_EQ(storedIds("failing"), "none");
    EXPECT_FALSE(changedFlag("failing"));

    lookup->setFailure(std::nullopt);
    // Slows the answer so that a choice can be stored while the lookup for id 7 is still waiting.
    lookup->setDelayMs(500);
    single(QStringLiteral(R"("lookupType": "contact", "defaultValue": "7")"));
    registry->setValue(QStringLiteral("who"),
                       Value(lookup->entries(LookupType::contact)[1]->toMap()));
    settle();
    advance(500);
    // The answer for 7 arrives after 12 was stored and must be dropped; a default may fill an
    // empty question but not overwrite a choice.
    EXPECT_EQ(storedIds(), "12");
}

TEST_F(LocalLookupTest, TheRemoveDialogAsksAndARequiredEmptiedSetFails) {
    registry->setValue(QStringLiteral("who"),
                       Value(ValueList{lookup->entries(LookupType::species)[0]->toMap()}));
    auto* view = multi(QStringLiteral(R"("lookupType": "species", "requiredIf": true)"));
    ASSERT_EQ(view->panel()->cards().size(), 1u);
    LookupEntryCard* card = view->panel()->cards()[0];
    // The button is pressed directly instead of through removeThroughDialog, because the dialog's
    // texts are to be read before it is answered.
    QTest::mouseClick(card->closeButton(), Qt::LeftButton);
    auto* dialog = window->findChild<RemoveItemDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLine()->text(), "Remove item");
    EXPECT_EQ(dialog->textLine()->text(), "Are you sure you want to remove Kauri from the list?");
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cancelling leaves the set as it was.
    EXPECT_EQ(storedIds(), "[301]");

    removeThroughDialog(view->panel()->cards()[0], true);
    // Removing the last entry leaves an empty set in the store, not a missing value. The required
    // check below has to count that as unanswered.
    EXPECT_EQ(storedIds(), "[]");
    EXPECT_TRUE(view->panel()->cards().empty());
    EXPECT_EQ(errorAfterValidating(), QStringLiteral("*This field is required"));
}

TEST_F(LocalLookupTest, ACompletedFormOffersNoSearchNorRemovalButShowsDetails) {
    // The second entry is a plain one without details, to compare with the contact when the cards
    // are pressed.
    registry->setValue(QStringLiteral("who"),
                       Value(ValueList{lookup->entries(LookupType::contact)[2]->toMap(),
                                       LookupEntry(99, "No details", "").toMap()}));
    auto* view = multi(QStringLiteral(R"("lookupType": "contact")"));
    // Completion is set after the question was built, so the panel already on screen has to
    // change, not just a newly built one.
    registry->setValue(EngineKeys::formCompleted, true);
    settle();
    TypeAheadField* field = view->panel()->searchField();
    EXPECT_FALSE(field->lineEdit()->isEnabled());
    // Asks for suggestions directly, bypassing the disabled field. The list must stay closed even
    // then.
    field->requestSuggestions();
    EXPECT_FALSE(field->suggestionsOpen());
    const std::vector<LookupEntryCard*> cards = view->panel()->cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->closeButton(), nullptr);

    // The card without details is pressed first, while the call list is still empty, so any call
    // it made would be seen.
    QTest::mouseClick(cards[1], Qt::LeftButton);
    settle();
    EXPECT_TRUE(lookup->calls().isEmpty());
    QTest::mouseClick(cards[0], Qt::LeftButton);
    settle();
    EXPECT_EQ(lookup->calls(), QStringList{"showDetails contact"});
    auto* details = window->findChild<LookupDetailsDialog*>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->titleLine()->text(), "Contact Details");
    EXPECT_EQ(details->rowText(QStringLiteral("Email")), "mere@example.org\noffice@example.org");
    details->reject();
    settle();
}

TEST_F(LocalLookupTest, StoredTextThatIsNoEntryShowsNothingAndStaysStored) {
    // Three ways for stored text to be no entry: it is not JSON, it is a map without an id, or it
    // is a list whose items are numbers.
    for (const char* text : {"not json", "{\"name\": \"no id\"}", "[1, 2]"}) {
        SCOPED_TRACE(text);
        // The hash gives each text its own key, so no row sees the value stored by another.
        const QString id = QStringLiteral("t%1").arg(qHash(QString::fromUtf8(text)));
        registry->setValue(id, QString::fromUtf8(text));
        auto* view = single(QStringLiteral(R"("lookupType": "contact")"), id);
        EXPECT_EQ(view->value(), std::nullopt);
        EXPECT_TRUE(view->panel()->cards().empty());
        // The text is compared unchanged, because a question that cannot read its value must not
        // clear or rewrite it.
        EXPECT_EQ(stored(id), Value(QString::fromUtf8(text)));
    }
}

TEST_F(LocalLookupTest, AViewDestroyedWhileWaitingDropsTheAnswers) {
    auto* view = single(QStringLiteral(R"("lookupType": "contact", "defaultValue": "42")"));
    TypeAheadField* field = view->panel()->searchField();
    // Focusing starts a search while the lookup of the default is still waiting, so two answers
    // are pending when the view goes.
    field->lineEdit()->setFocus(Qt::MouseFocusReason);
    settle();
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(1, 1));
    // The fixture's list is emptied right after the deletion so that it does not keep the deleted
    // view.
    delete lastView();
    views.clear();
    settle();
    // Both answers come due with no view left to take them. Nothing may be stored, not even
    // contact 42, which would otherwise have been the default.
    advance(kDelayMs);
    EXPECT_EQ(stored(QStringLiteral("who")), Value());
}

TEST_F(LocalLookupTest, TenThousandSuggestionsFillTheListModel) {
    ILocalLookup::Entries many;
    for (int id = 1; id <= 10'000; ++id) {
        many.push_back(std::make_shared<const LookupEntry>(id, QStringLiteral("Species %1").arg(id),
                                                           QString()));
    }
    lookup->setEntries(LookupType::species, std::move(many));
    auto* view = single(QStringLiteral(R"("lookupType": "species")"));
    TypeAheadField* field = openSearch(view->panel());
    // All rows are in the model as soon as the answer has arrived; the list is not cut short or
    // loaded in steps.
    EXPECT_EQ(field->suggestionModel()->rowCount(), 10'000);
    EXPECT_TRUE(field->suggestionsOpen());
}

TEST(InMemoryLocalLookupTest, TheDetailsTitleFollowsTheKindAndThePlanType) {
    struct Case {
        LookupType lookupType;
        const char* planType;
        const char* title;
    };
    for (const Case& row : {Case{LookupType::species, nullptr, "Species Details"},
                            Case{LookupType::contact, nullptr, "Contact Details"},
                            Case{LookupType::registerRecord, nullptr, "Register Details"},
                            Case{LookupType::planComponent, "Plan", "Plan Details"},
                            Case{LookupType::planComponent, "Policy", "Policy Details"},
                            Case{LookupType::planComponent, "Rule", "Rule Details"},
                            Case{LookupType::planComponent, "Zone", "Unknown Plan Type Details"},
                            Case{LookupType::other, nullptr, "Unknown Type Details"}}) {
        // The map stays empty unless the row names a plan type, so the other kinds get their
        // titles from the lookup type alone.
        ValueMap details;
        if (row.planType) {
            details.insert(QStringLiteral("Type"), QString::fromUtf8(row.planType));
        }
        // There are two fallbacks: an unknown plan type such as "Zone" gives "Unknown Plan Type
        // Details", while an unserved kind gives "Unknown Type Details".
        EXPECT_EQ(InMemoryLocalLookup::detailsTitle(row.lookupType, details),
                  QString::fromUtf8(row.title));
    }
}

TEST(InMemoryLocalLookupTest, RegisterDetailsShowTheirRowsInOrderWithTheMarkupDrawnSafely) {
    InMemoryLocalLookup lookup;
    // The details are optional and are dereferenced without a check, so the first register entry
    // in the sample data must have them.
    const ValueMap details = *lookup.entries(LookupType::registerRecord)[0]->details();
    LookupDetailsDialog* dialog = LookupDetailsDialog::open(
        QStringLiteral("Register Details"), LookupType::registerRecord, details, nullptr);
    // The rows follow a set order and not the alphabetical order of their keys: "Name" comes
    // before "Description".
    EXPECT_EQ(dialog->rowKeys(),
              (QStringList{"Name", "Description", "Group", "Type", "Sub Type", "Status"}));
    EXPECT_EQ(dialog->rowText(QStringLiteral("Description")), "Remains of a 1890s flax mill.");
    dialog->reject();
    // The dialog was opened without a parent, so no other object deletes it and the test has to.
    delete dialog;

    const ValueMap plan = *lookup.entries(LookupType::planComponent)[1]->details();
    dialog = LookupDetailsDialog::open(QStringLiteral("Policy Details"), LookupType::planComponent,
                                       plan, nullptr);
    // For a plan the type decides the title, as the test above shows, and it does not appear as a
    // row.
    EXPECT_FALSE(dialog->rowKeys().contains("Type"));
    EXPECT_EQ(dialog->rowText(QStringLiteral("Code")), "P1.2");
    delete dialog;
}

}  // namespace
}  // namespace quillmere::testing
