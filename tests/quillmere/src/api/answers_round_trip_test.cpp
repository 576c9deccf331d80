// A form's answers on the road the application gives them: stored as the device saves them,
// compacted into the body of the job upload, sent back by the server with the job, flattened
// and stored again by the job download, and opened into the form.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <nlohmann/json.hpp>

#include "in_memory_local_lookup.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_multi_widget.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_single_widget.h"
#include "quillmere/src/element_widgets/local_lookup/lookup_entry_card.h"
#include "quillmere/src/element_widgets/question/question_widget_state.h"
#include "quillmere/src/models/file_item.h"
#include "quillmere/src/models/lookup_entry_set.h"
#include "quillmere/src/models/option_selection_set.h"
#include "quillmere/src/serialisation/serialiser.h"
#include "support/form_fixture.h"
#include "support/printers.h"
#include "test_deadline.h"

namespace quillmere::testing {
namespace {

// Declared ahead because the readers in Answer take the fixture by reference, while the fixture's
// own definition comes later.
class AnswersRoundTripTest;

// One question of the form, its answer as the device stores it and what the question holds
// once that answer is opened.
struct Answer {
    // Printed when a row fails, so it tells apart two rows that look at the same question.
    const char* kind;
    // The question's JSON for the form definition. It is empty where an earlier row already
    // defines the question and this one only looks at it in another way or at another part of it.
    QString element;
    // The full id under which the device stores the answer, with the index inside a repeater, as
    // in trees[1].species.
    QString key;
    Value stored;
    // Reads the open form at the moment it is called, so the same reader serves the form before
    // and after the trip.
    std::function<QString(const AnswersRoundTripTest&)> read;
    // The expected text is the same for both openings; whatever the trip changes in an answer
    // shows up as a difference from it.
    QString held;
};

// Every question is made required, so that a lost answer also makes the whole form invalid.
// Further args are pasted right behind the value true and must therefore begin with a comma, as in
// the slider's minAmount and maxAmount. The three texts are filled in together, so a percent sign
// in one is not taken for a place marker.
QString required(const char* type, const char* id, const char* args = "") {
    return QStringLiteral(R"({"type": "%1", "id": "%2", "args": {"requiredIf": true%3}})")
        .arg(QLatin1String(type), QLatin1String(id), QLatin1String(args));
}

// The names of the files in a media question's list, whether held as files or as the
// server's references to them.
QString fileName(const ValueMap& map) {
    // A path that is missing, empty or not a text falls through to the name, so both forms of a
    // file give the same text: /media/17/photos/rimu.jpg is read as rimu.jpg, just as a reference
    // with that name is.
    if (const QString* path = map.value(QStringLiteral("path")).asText();
        path && !path->isEmpty()) {
        return FileItem::fileNameOf(*path);
    }
    return map.value(QStringLiteral("name")).toText();
}

QString fileNames(const Value& value) {
    QStringList names;
    const ValueList* list = value.asList();
    // A value that is not a list gives an empty text. An element that is not a map keeps its place
    // as a question mark, so that a damaged list cannot pass for a shorter one.
    for (const Value& element : list ? *list : ValueList()) {
        const ValueMap* map = element.asMap();
        names << (map ? fileName(*map) : QStringLiteral("?"));
    }
    return names.join(QLatin1Char(','));
}

// The readers are called from outside the class through std::function, hence the public part. They
// look at the widgets themselves and not at the engine's stored data, so an answer counts only
// once its question has taken it up.
class AnswersRoundTripTest : public FormFixture {
public:
    // The value the question of that full id holds, as its view has it.
    template <typename T>
    std::optional<T> held(const QString& fullId) const {
        // Several widgets may bear the same object name, so the search goes on until one is a
        // question state of exactly the type T. A missing widget and a question holding another
        // type both end as no value.
        for (QWidget* widget : window->findChildren<QWidget*>(fullId)) {
            if (const auto* state = dynamic_cast<const QuestionWidgetState<T>*>(widget)) {
                return state->value();
            }
        }
        return std::nullopt;
    }

    // What each question holds, or <none>.
    template <typename T>
    std::function<QString(const AnswersRoundTripTest&)> shown(
        const char* fullId, std::function<QString(const T&)> text) {
        // The id and the conversion are copied into the reader, since the table outlives the call
        // that made it. The conversion runs only when there is a value.
        return [id = QString::fromLatin1(fullId), text](const AnswersRoundTripTest& test) {
            const std::optional<T> value = test.held<T>(id);
            return value ? text(*value) : QStringLiteral("<none>");
        };
    }

    // The titles of a lookup question's cards.
    template <typename View>
    std::function<QString(const AnswersRoundTripTest&)> cards(const char* fullId) {
        return [id = QString::fromLatin1(fullId)](const AnswersRoundTripTest& test) {
            const auto* view = test.window->findChild<View*>(id);
            if (!view || !view->panel() || view->panel()->cards().empty()) {
                return QStringLiteral("<none>");
            }
            QStringList titles;
            for (const LookupEntryCard* card : view->panel()->cards()) {
                titles << card->titleLine()->text();
            }
            return titles.join(QLatin1Char(','));
        };
    }

protected:
    // The members are built before this body runs, so the lookup is in place for every form a test
    // opens.
    AnswersRoundTripTest() { lookup = contacts; }

    // Kept under its own type as well, because the test takes its stored answers from the same
    // entries the form will look up.
    std::shared_ptr<InMemoryLocalLookup> contacts = std::make_shared<InMemoryLocalLookup>();
};

TEST_F(AnswersRoundTripTest, EveryKindOfAnswerOpensInItsQuestionAfterTheServerSentItBack) {
    // The milliseconds are there on purpose: a step that cut the time to whole seconds would show
    // in the expected 2024-03-05T14:07:09.123.
    const DateTime taken = DateTime::local(2024, 3, 5, 14, 7, 9, 123);
    // The map's answer is a text and is compared character by character, so its key order and
    // digits have to survive as well.
    const QString geometry = QStringLiteral(
        R"({"type":"Feature","geometry":{"type":"point","coordinates":[174.7762,-41.2865]},)"
        R"("properties":{}})");
    // Builds a file as the device stores it. The key handed in differs between photos and videos
    // and is stored with a null value.
    const auto media = [&taken](const char* path, const char* originalKey) {
        return ValueMap{
            {"path", path}, {"createdDate", taken}, {"isAnnotated", false}, {originalKey, Value()}};
    };
    // The whole entry is stored as a map, not just its id. An id the lookup does not have gives a
    // null value.
    const auto contact = [this](qint64 id) {
        for (const auto& entry : contacts->entries(LookupType::contact)) {
            if (entry->id() == id) {
                return Value(entry->toMap());
            }
        }
        return Value();
    };
    const auto text = [](const QString& value) {
        return value;
    };
    const auto files = [](const Value& value) {
        return fileNames(value);
    };
    // Goes through the item's JSON so that the name is found by the same rule as in the media
    // lists.
    const auto file = [](const std::shared_ptr<const FileItem>& item) {
        return item ? fileName(item->toJson()) : QStringLiteral("<none>");
    };
    // Each row stores its value under its key. The rows without an element repeat the owner and
    // neighbours keys to look at the cards, or reach the photo inside the repeater that the row
    // before them defines.
    const std::vector<Answer> answers = {
        {"text", required("text_question", "site"), "site", "North gate",
         shown<QString>("site", text), "North gate"},
        {"hidden", required("hidden", "ref"), "ref", "A-17",
         shown<Value>("ref", [](const Value& value) { return value.toText(); }), "A-17"},
        {"number", required("number_question", "height"), "height", 4.5,
         shown<Number>("height",
                       [](const Number& value) { return QString::number(value.toDouble()); }),
         "4.5"},
        {"slider", required("slider", "cover", R"(, "minAmount": 0, "maxAmount": 100)"), "cover",
         40.0, shown<double>("cover", [](double value) { return QString::number(value, 'f', 1); }),
         "40.0"},
        {"counter", required("counter", "visitors", R"(, "minAmount": 0, "maxAmount": 20)"),
         "visitors", 3,
         shown<qint64>("visitors", [](qint64 value) { return QString::number(value); }), "3"},
        {"boolean", required("boolean", "safe"), "safe", true,
         shown<bool>("safe",
                     [](bool value) { return QString::fromLatin1(value ? "true" : "false"); }),
         "true"},
        {"date and time", required("datetime_question", "visited", R"(, "mode": "dateAndTime")"),
         "visited", taken,
         shown<DateTime>("visited", [](const DateTime& value) { return value.toIso8601String(); }),
         "2024-03-05T14:07:09.123"},
        {"time of day", required("time_question", "start"), "start", TimeOfDay(9, 5),
         shown<TimeOfDay>("start",
                          [](const TimeOfDay& value) {
                              // Only the minute is padded to two digits, so 9 hours 5 minutes
                              // reads 9:05.
                              return QStringLiteral("%1:%2")
                                  .arg(value.hour())
                                  .arg(value.minute(), 2, 10, QLatin1Char('0'));
                          }),
         "9:05"},
        {"single choice",
         required(
             "option_question", "weather",
             R"(, "options": [{"value": "sun", "text": "Sun"}, {"value": "rain", "text": "Rain"}])"),
         "weather", ValueMap{{"value", "rain"}, {"text", "Rain"}, {"caption", "Weather"}},
         shown<OptionSelection>("weather",
                                [](const OptionSelection& value) { return value.value(); }),
         "rain"},
        {"multiple choice",
         required("option_question", "hazards",
                  R"(, "displayType": "horizontalcheckboxes", "options": [{"value": "dogs",)"
                  R"( "text": "Dogs"}, {"value": "wasps", "text": "Wasps"}, {"value": "ice",)"
                  R"( "text": "Ice"}])"),
         "hazards",
         ValueList{ValueMap{{"value", "dogs"}, {"text", "Dogs"}, {"caption", "Hazards"}},
                   ValueMap{{"value", "ice"}, {"text", "Ice"}, {"caption", "Hazards"}}},
         shown<OptionSelectionSet>("hazards",
                                   [](const OptionSelectionSet& value) {
                                       QStringList values;
                                       // The values are joined in the set's own order, so the text
                                       // also shows a changed order. The unchosen wasps must not
                                       // appear.
                                       for (const OptionSelection& selection : value) {
                                           values << selection.value();
                                       }
                                       return values.join(QLatin1Char(','));
                                   }),
         "dogs,ice"},
        {"single lookup", required("local_lookup", "owner", R"(, "lookupType": "contact")"),
         "owner", contact(42),
         shown<std::shared_ptr<const LookupEntry>>(
             "owner",
             [](const std::shared_ptr<const LookupEntry>& entry) {
                 return QString::number(entry->id());
             }),
         "42"},
        {"single lookup's card", QString(), "owner", contact(42),
         cards<LocalLookupSingleWidget>("owner"), "Mere Tait"},
        {"multiple lookup",
         required("local_lookup", "neighbours",
                  R"(, "lookupType": "contact", "multiSelect": true)"),
         "neighbours", ValueList{contact(7), contact(12)},
         shown<LookupEntrySet>("neighbours",
                               [](const LookupEntrySet& value) {
                                   QStringList ids;
                                   for (const auto& entry : value) {
                                       ids << QString::number(entry->id());
                                   }
                                   return ids.join(QLatin1Char(','));
                               }),
         "7,12"},
        {"multiple lookup's cards", QString(), "neighbours", ValueList{contact(7), contact(12)},
         cards<LocalLookupMultiWidget>("neighbours"), "Aroha Ngata,Ben Carter"},
        {"photos", required("photo_question", "photos"), "photos",
         ValueList{media("/media/17/photos/20240305_140709123.jpg", "orignalPhotoItemPath")},
         shown<Value>("photos", files), "20240305_140709123.jpg"},
        {"videos", required("video_question", "clips"), "clips",
         ValueList{media("/media/17/videos/20240305_140709123.mp4", "orignalVideoItemPath")},
         shown<Value>("clips", files), "20240305_140709123.mp4"},
        {"signature", required("signature_question", "signed"), "signed",
         ValueMap{{"path", "/media/17/signatures/signature.png"}, {"createdDate", taken}},
         shown<std::shared_ptr<const FileItem>>("signed", file), "signature.png"},
        {"map", required("map_question", "spot"), "spot", geometry, shown<QString>("spot", text),
         geometry},
        {"track", required("location_question", "walk"), "walk",
         ValueMap{{"path", "/media/17/map/location.txt"}, {"createdDate", taken}},
         shown<std::shared_ptr<const FileItem>>("walk", file), "location.txt"},
        {"repeated text",
         QStringLiteral(R"({"type": "repeater", "id": "trees", "args": {"child":
             {"type": "repeater_layout_group", "args": {"children": [%1, %2]}}}})")
             .arg(required("text_question", "species"), required("photo_question", "photo")),
         "trees[1].species", "Rimu", shown<QString>("trees[1].species", text), "Rimu"},
        {"repeated photo", QString(), "trees[1].photo",
         ValueList{media("/media/17/photos/rimu.jpg", "orignalPhotoItemPath")},
         shown<Value>("trees[1].photo", files), "rimu.jpg"},
    };
    QStringList elements;
    // The table covers only the second tree. The first one's questions are required too, so
    // without these answers the form would not be valid. The index list tells the repeater that it
    // has the two entries 0 and 1.
    ValueMap saved{
        {"trees[0].species", "Kauri"},
        {"trees[0].photo", ValueList{media("/media/17/photos/kauri.jpg", "orignalPhotoItemPath")}},
        {"trees^!repeaterIndexes", ValueList{0, 1}}};
    // Rows that share a key store the same value, so the later one changes nothing.
    for (const Answer& answer : answers) {
        if (!answer.element.isEmpty()) {
            elements << answer.element;
        }
        saved.insert(answer.key, answer.stored);
    }
    const QString definition =
        QStringLiteral(R"({"type": "dynamic_form", "id": "visit", "args": {"children": [%1]}})")
            .arg(elements.join(QLatin1Char(',')));
    // The texts keep the order of the table, which lets the lists be compared whole and then row
    // by row.
    const auto heldNow = [&answers, this] {
        QStringList texts;
        for (const Answer& answer : answers) {
            texts << answer.read(*this);
        }
        return texts;
    };
    QStringList expected;
    for (const Answer& answer : answers) {
        expected << answer.held;
    }
    // Each opening starts with a new engine and from stored text, so no value can slip through
    // from the form opened before. It serves both ends of the trip against the same expected
    // texts.
    const auto openAndSettle = [&](const QString& stored) {
        engine = FormsEngine::create({});
        ASSERT_NE(open(definition, Serialiser::deSerializeData(stored)), nullptr);
        // Lookups by id answer through the event loop.
        const bool allHeld = QTest::qWaitFor(
            [&] {
                settle();
                return heldNow() == expected;
            },
            tarnwell::testing::remainingTestWaitMs());
        // Read once more after the wait, so that a timeout names each question that is wrong and
        // not merely that something is.
        const QStringList now = heldNow();
        for (std::size_t row = 0; row < answers.size(); ++row) {
            EXPECT_EQ(now[static_cast<qsizetype>(row)], answers[row].held) << answers[row].kind;
        }
        EXPECT_TRUE(allHeld) << "every question holding its answer";
    };

    // As the device saved them, the answers open as they were given.
    const QString stored = Serialiser::serialize(saved);
    openAndSettle(stored);
    // The upload is made only from a form known to be complete; otherwise a later failure could
    // not be put down to the trip.
    ASSERT_TRUE(engine->getValidatedData().valid);

    // The upload's body, as the server keeps it and sends it back with the job.
    const FinalData upload = engine->postProcessDataForServer(stored);
    // Writing the body out as text and parsing it again strips the types held in memory, so dates,
    // times and numbers must be recovered from what JSON can carry. The ordered parser keeps the
    // keys in the order they were sent.
    const std::string body = Serialiser::toJson(Value(upload.formData)).dump();
    const Value sentBack = Value::fromJson(nlohmann::ordered_json::parse(body));
    // Another new engine converts the download, with no form open, so only the server's data can
    // supply the answers.
    const QString downloaded = FormsEngine::create({})->preProcessServerData(sentBack);

    openAndSettle(downloaded);
    // Taken from the reopened form itself, so the second upload is built from what the questions
    // handed back and not from the downloaded text.
    const ValidData completed = engine->getValidatedData();
    EXPECT_TRUE(completed.valid) << "no required question left unanswered";

    // Completed unchanged, the job goes back to the server as the server sent it; its files
    // stayed on the server and none is sent again.
    const FinalData again = engine->postProcessDataForServer(Serialiser::serialize(completed.data));
    // Comparing the written JSON covers key order and number format too, and the indented text
    // lets a failure show the line that differs.
    EXPECT_EQ(Serialiser::toJson(Value(again.formData)).dump(2),
              Serialiser::toJson(Value(upload.formData)).dump(2));
    EXPECT_TRUE(again.mediaFiles.empty());
}

}  // namespace
}  // namespace quillmere::testing
