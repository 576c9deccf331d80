/*
 * Checks both directions between stored JSON text and the values of the form engine. Encoding
 * covers plain values, date-times, sets and model objects, and must throw for what JSON cannot
 * hold. Decoding turns texts that read like dates or times into typed values, at any depth, while
 * saving them again must give the same text. The last tests fix what happens to unusable or too
 * deeply nested input: decoding falls back to a default map or an empty optional, whereas encoding
 * throws.
 */
#include "quillmere/src/serialisation/serialiser.h"

#include <gtest/gtest.h>

#include <cmath>

#include "quillmere/src/core/integer_set.h"
#include "quillmere/src/core/nesting_limit.h"
#include "quillmere/src/core/nesting_too_deep.h"
#include "quillmere/src/models/contact_lookup_entry.h"
#include "quillmere/src/models/lookup_entry_set.h"
#include "quillmere/src/models/option_item.h"
#include "quillmere/src/models/option_selection_set.h"
#include "quillmere/src/models/photo_item.h"
#include "quillmere/src/models/signature_item.h"
#include "quillmere/src/models/video_item.h"
#include "quillmere/src/serialisation/unsupported_value_exception.h"
#include "support/deep_nesting.h"
#include "support/printers.h"
#include "time_zone.h"

namespace quillmere {
namespace {

using tarnwell::testing::ScopedTimeZone;

// An engine object kept in the value store that has no JSON form.
class OpaqueEngineObject final : public ValueObject {
public:
    // Having no JSON form is what makes serialize throw UnsupportedValueException for this object.
    std::optional<Value> jsonForm() const override { return std::nullopt; }
    bool equals(const Value&) const override { return false; }
    QString toString() const override { return QStringLiteral("Instance of 'EngineObject'"); }
};

class SerialiserTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the zone must stay above created
    // to be in force when DateTime::local runs.
    ScopedTimeZone zone{tarnwell::testing::kAuckland};
    const DateTime created = DateTime::local(2024, 3, 5, 14, 7, 9, 123);
};

TEST_F(SerialiserTest, EncodesEveryKindOfValue) {
    // One set holds a derived entry and a plain one. Only id, name, summary and details are
    // expected in the output, so the contact's "Owner" is left out, and the entry made without
    // details gives null.
    LookupEntrySet entries;
    entries.add(ContactLookupEntry(3, "Ada", "021 555", "Owner", ValueMap{{"Name", "Ada"}}));
    entries.add(LookupEntry(7, "Kauri", "Agathis australis"));
    // Several cases fix a form that is easy to change by accident. 4 milliseconds and 5
    // microseconds are written as .004005, 9:05 is written unpadded as 9:5, and the whole numbers
    // {3, 1, 3} give [3,1], the duplicate dropped and the order of insertion kept.
    const struct {
        const char* name;
        Value value;
        const char* json;
    } cases[] = {
        {"null", Value(), "null"},
        {"boolean", false, "false"},
        {"whole number", 5, "5"},
        {"decimal keeps its fraction", 5.0, "5.0"},
        {"decimal", -0.25, "-0.25"},
        {"text", "Tōtara \"old\"", R"("Tōtara \"old\"")"},
        {"list", ValueList{1, "a", Value()}, R"([1,"a",null])"},
        {"map keeps its order", ValueMap{{"b", 1}, {"a", ValueMap{}}}, R"({"b":1,"a":{}})"},
        {"local date-time", created, R"("2024-03-05T14:07:09.123")"},
        {"UTC date-time with microseconds", DateTime::utc(2024, 3, 5, 1, 2, 3, 4, 5),
         R"("2024-03-05T01:02:03.004005Z")"},
        {"time of day", TimeOfDay(9, 5), R"("9:5")"},
        {"midnight", TimeOfDay(0, 0), R"("0:0")"},
        {"time of day", TimeOfDay(23, 59), R"("23:59")"},
        {"set of selections",
         Value::of(OptionSelectionSet{OptionSelection("b", "B"), OptionSelection("a", "A", "c")}),
         R"([{"value":"b","text":"B","caption":""},{"value":"a","text":"A","caption":"c"}])"},
        {"selection", Value::of(OptionSelection("kauri", "Kauri")),
         R"({"value":"kauri","text":"Kauri","caption":""})"},
        {"set of whole numbers", Value::of(IntegerSet{3, 1, 3}), "[3,1]"},
        {"set of lookup entries keeps the base fields", Value::of(entries),
         R"([{"id":3,"name":"Ada","summary":"021 555","details":{"Name":"Ada"}},)"
         R"({"id":7,"name":"Kauri","summary":"Agathis australis","details":null}])"},
        {"file item", Value::of(FileItem("/m/location.txt", created)),
         R"({"path":"/m/location.txt","createdDate":"2024-03-05T14:07:09.123"})"},
        {"signature", Value::of(SignatureItem("/m/s.jpg", created)),
         R"({"path":"/m/s.jpg","createdDate":"2024-03-05T14:07:09.123"})"},
        {"video", Value::of(VideoItem("/m/v.mp4", created, true, "/m/o.mp4")),
         R"({"path":"/m/v.mp4","createdDate":"2024-03-05T14:07:09.123","isAnnotated":true,)"
         R"("orignalVideoItemPath":"/m/o.mp4"})"},
        {"photo", Value::of(PhotoItem("/m/p.jpg", created)),
         R"({"path":"/m/p.jpg","createdDate":"2024-03-05T14:07:09.123","isAnnotated":null,)"
         R"("orignalPhotoItemPath":null})"},
        {"option item becomes a JSON string", Value::of(OptionItem("a", "A")),
         R"("{\"value\":\"a\",\"text\":\"A\",\"enabled\":true,\"visible\":true}")"},
        {"objects inside lists and maps",
         ValueMap{
             {"photos", ValueList{Value::of(PhotoItem("/m/p.jpg", created, false, "/m/o.jpg"))}}},
         R"({"photos":[{"path":"/m/p.jpg","createdDate":"2024-03-05T14:07:09.123",)"
         R"("isAnnotated":false,"orignalPhotoItemPath":"/m/o.jpg"}]})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Serialiser::serialize(c.value), QString::fromUtf8(c.json)) << c.name;
    }
}

TEST_F(SerialiserTest, RefusesValuesWithoutJsonForm) {
    const Value engineObject = Value(Value::Object(std::make_shared<OpaqueEngineObject>()));
    // The object is refused by itself and also behind a valid entry of a map, so one bad value
    // fails the whole call. NaN is refused because JSON has no number for it.
    for (const Value& value :
         {engineObject, Value(ValueMap{{"a", 1}, {"~#filePathManager", engineObject}}),
          Value(std::nan(""))}) {
        EXPECT_THROW(Serialiser::serialize(value), UnsupportedValueException);
    }
}

TEST_F(SerialiserTest, RevivesDateTimesAndTimesOfDayAtAnyDepth) {
    // Revival goes by the shape of the text and not by its range: 25:99 becomes a time as it
    // stands, and month 13 of 2024 rolls over to January 2025. Detail that the type cannot hold is
    // dropped, as with the seconds of 10:30:45 or the digits after .123456. A trailing blank is
    // accepted, other trailing text is not, and a date without hyphens stays text.
    const struct {
        const char* text;
        Value expected;
    } cases[] = {
        {"2024-03-05", DateTime::local(2024, 3, 5)},
        {"2024-03-05T14:07:09.123456789Z", DateTime::utc(2024, 3, 5, 14, 7, 9, 123, 456)},
        {"2024-13-01T00:00:00Z", DateTime::utc(2025, 1, 1)},
        {"20240305", "20240305"},
        {"+20240305", "+20240305"},
        {"12:30", TimeOfDay(12, 30)},
        {"9:5", TimeOfDay(9, 5)},
        {"09:05", TimeOfDay(9, 5)},
        {"0:0", TimeOfDay(0, 0)},
        {"10:30:45", TimeOfDay(10, 30)},
        {"25:99", TimeOfDay(25, 99)},
        {"9:05 ", TimeOfDay(9, 5)},
        {"10:30am", "10:30am"},
        {"9:5 and more", "9:5 and more"},
        {"123:45", "123:45"},
        {"North", "North"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // The key itself reads like a date, which shows that only values are revived. The same
        // text also sits in a list, to reach a deeper level.
        const ValueMap stored{{"2024-03-05", text}, {"list", ValueList{text}}};
        const ValueMap decoded = Serialiser::deSerializeData(Serialiser::serialize(stored));
        ASSERT_EQ(decoded.keys(), QStringList({"2024-03-05", "list"})) << c.text;
        EXPECT_EQ(decoded.value("2024-03-05"), c.expected) << c.text;
        EXPECT_EQ(decoded.value("list"), Value(ValueList{c.expected})) << c.text;
        // The kind is checked apart from equality, so the result does not hang on how a revived
        // value compares with plain text.
        EXPECT_EQ(decoded.value("2024-03-05").kind(), c.expected.kind()) << c.text;
    }
}

// A text answer that merely reads like a time or a date is not corrupted: readers that expect
// text get it back, and saving the form again writes it as it was.
TEST_F(SerialiserTest, RevivedTextsComeBackUnchanged) {
    const QString stored =
        QStringLiteral(R"({"code":"09:05","note":"2024-03-05","when":"2024-03-05T14:07:09.123",)"
                       R"("nested":[{"label":"12:30"}]})");
    const ValueMap decoded = Serialiser::deSerializeData(stored);
    const Value code = decoded.value("code");
    ASSERT_TRUE(code.asTimeOfDay());
    EXPECT_EQ(*code.asTimeOfDay(), TimeOfDay(9, 5));
    // A TimeOfDay(9, 5) built in code is written as 9:5, so getting 09:05 here shows that a
    // revived value still carries the text it was read from.
    EXPECT_EQ(*code.asText(), "09:05");
    ASSERT_TRUE(decoded.value("note").asDateTime());
    EXPECT_EQ(*decoded.value("note").asText(), "2024-03-05");
    EXPECT_EQ(Serialiser::serialize(decoded), stored);
}

TEST_F(SerialiserTest, DecodingWithoutRevivalKeepsTexts) {
    const std::optional<Value> decoded = Serialiser::deSerialize(R"(["2024-03-05","9:5"])", false);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, Value(ValueList{"2024-03-05", "9:5"}));
    // Kind::text confirms that passing false left the element a plain text, not a date that merely
    // reads back as one.
    EXPECT_EQ((*decoded->asList())[0].kind(), Value::Kind::text);
}

TEST_F(SerialiserTest, NumbersKeepTheirKindThroughARoundTrip) {
    const QString stored = QStringLiteral(R"({"whole":5,"decimal":5.0,"tiny":0.1,"big":1e300})");
    const ValueMap decoded = Serialiser::deSerializeData(stored);
    EXPECT_EQ(decoded.value("whole").kind(), Value::Kind::integer);
    EXPECT_EQ(decoded.value("decimal").kind(), Value::Kind::decimal);
    // 5.0 must not shrink to 5, or it would be read as an integer next time. The exponent's
    // spelling may change: 1e300 comes back as 1e+300, the same number.
    EXPECT_EQ(Serialiser::serialize(decoded),
              R"({"whole":5,"decimal":5.0,"tiny":0.1,"big":1e+300})");
}

TEST_F(SerialiserTest, TextThatIsNoObjectGivesTheDefaultMap) {
    const ValueMap fallback{{"value", "x"}};
    // Some of these are valid JSON, such as 5, [1] and null, but their root is not an object, so
    // they are treated like text that cannot be parsed.
    for (const char* text : {"", "not json", "5", "[1]", "\"text\"", "null", "{\"a\":"}) {
        EXPECT_EQ(Serialiser::deSerializeData(QString::fromUtf8(text)), ValueMap()) << text;
        EXPECT_EQ(Serialiser::deSerializeData(QString::fromUtf8(text), fallback), fallback) << text;
    }
    EXPECT_FALSE(Serialiser::deSerialize(""));
    EXPECT_FALSE(Serialiser::deSerialize("{"));
    // A valid null gives an optional that holds a null Value, which callers can tell apart from
    // the empty optional for unreadable text.
    EXPECT_EQ(Serialiser::deSerialize("null"), Value());
}

// Stored answers nested past the cap decode like text that is not JSON; values nested past it
// are not encoded.
TEST_F(SerialiserTest, RefusesAnswersNestedPastTheCap) {
    using namespace testing;
    const int cap = NestingLimit::kMaxDepth;
    onSmallStack([&] {
        const QString atCap = nestedMapsText(cap);
        // Exactly the cap still has to work in both directions; one level more is refused below.
        EXPECT_EQ(Serialiser::serialize(Serialiser::deSerializeData(atCap)), atCap);
        const ValueMap fallback{{"value", "x"}};
        for (const QString& deeper :
             {nestedMapsText(cap + 1), "{\"q\":" + nestedListsText(kHostileDepth) + "}"}) {
            EXPECT_EQ(Serialiser::deSerializeData(deeper, fallback), fallback);
        }
        // If decoding were refused, value_or would supply a null Value, so the check fails cleanly
        // without dereferencing an empty optional.
        EXPECT_EQ(Serialiser::deSerialize(nestedListsText(cap)).value_or(Value()).kind(),
                  Value::Kind::list);
        // The cap holds with revival switched off too.
        EXPECT_FALSE(Serialiser::deSerialize(nestedListsText(cap + 1), false));

        EXPECT_NO_THROW(Serialiser::serialize(nestedLists(cap)));
        // Encoding has no fallback to return, so it reports excess depth by throwing.
        EXPECT_THROW(Serialiser::serialize(nestedLists(cap + 1)), NestingTooDeep);
        EXPECT_THROW(Serialiser::serialize(nestedMaps(kHostileDepth)), NestingTooDeep);
    });
}

}  // namespace
}  // namespace quillmere
