/*
 * Checks how nested server JSON becomes a single-level map whose keys spell the path, such as
 * o[0].i[1].q, with a list of row indexes kept for each repeater. The table cases and the worked
 * example go from text to text: the server JSON is decoded, flattened and encoded again before it
 * is compared. The round-trip test starts from stored answers instead, which Compactor first turns
 * into their upload form.
 */
#include "quillmere/src/serialisation/data_converter.h"

#include <gtest/gtest.h>

#include "quillmere/src/core/type_error.h"
#include "quillmere/src/serialisation/compactor.h"
#include "quillmere/src/serialisation/serialiser.h"
#include "src/serialisation/worked_example.h"
#include "support/printers.h"

namespace quillmere {
namespace {

// The text has to be valid JSON, since the optional from deSerialize is dereferenced without a
// check. Encoding the result again makes key order and number form (1 or 1.0) part of each
// comparison.
QString flattened(const QString& server) {
    return Serialiser::serialize(DataConverter::flatten(*Serialiser::deSerialize(server)));
}

// The second tree has no photo, so no trees[1].photo key may appear, yet the index list still
// names both rows as [0,1].
TEST(DataConverterTest, WorkedExample) {
    EXPECT_EQ(flattened(testing::kWorkedExampleServer), testing::kWorkedExampleFlattened);
}

TEST(DataConverterTest, FlattensObjectsAndRepeaters) {
    // In the expected texts the index lists come after all values, even those of later keys:
    // r^!repeaterIndexes follows o.createdDate. An outer repeater's list precedes those of the
    // repeaters inside it.
    const struct {
        const char* name;
        const char* server;
        const char* flat;
    } cases[] = {
        {"an empty array leaves nothing", R"({"r":[],"a":1})", R"({"a":1})"},
        {"nested repeaters", R"({"o":[{"i":[{"q":1},{"q":2}]},{"i":[{"q":3}]}]})",
         R"({"o[0].i[0].q":1,"o[0].i[1].q":2,"o[1].i[0].q":3,"o^!repeaterIndexes":[0,1],)"
         R"("o[0].i^!repeaterIndexes":[0,1],"o[1].i^!repeaterIndexes":[0]})"},
        {"nested objects", R"({"a":{"b":{"c":null}},"d":false})", R"({"a.b.c":null,"d":false})"},
        {"a later value replaces an earlier one in place", R"({"a.b":1,"c":2,"a":{"b":3}})",
         R"({"a.b":3,"c":2})"},
        {"a media reference and a list of them are answers",
         R"({"sign":{"name":"s.png","fieldName":"sign","createdDate":"2024-03-05T14:07:09.123"},)"
         R"("photos":[{"name":"a.jpg","fieldName":"photos","createdDate":"2024-03-05"}],)"
         R"("trees":[{"photo":[{"name":"b.jpg","fieldName":"photo","index":0,"createdDate":"x"}]}]})",
         R"({"sign":{"name":"s.png","fieldName":"sign","createdDate":"2024-03-05T14:07:09.123"},)"
         R"("photos":[{"name":"a.jpg","fieldName":"photos","createdDate":"2024-03-05"}],)"
         R"("trees[0].photo":[{"name":"b.jpg","fieldName":"photo","index":0,"createdDate":"x"}],)"
         R"("trees^!repeaterIndexes":[0]})"},
        {"objects with more than a reference's members are repeaters and objects",
         R"({"r":[{"name":"a","fieldName":"b","createdDate":"c","note":"d"}],)"
         R"("o":{"name":"a","fieldName":"b","index":"1","createdDate":"c"}})",
         R"({"r[0].name":"a","r[0].fieldName":"b","r[0].createdDate":"c","r[0].note":"d",)"
         R"("o.name":"a","o.fieldName":"b","o.index":"1","o.createdDate":"c",)"
         R"("r^!repeaterIndexes":[0]})"},
        {"arrays of plain values are answers",
         R"({"tags":["a","b"],"n":[1,2.5],"mixed":[{"a":1},2]})",
         R"({"tags":["a","b"],"n":[1,2.5],"mixed":[{"a":1},2]})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flattened(QString::fromUtf8(c.server)), QString::fromUtf8(c.flat)) << c.name;
    }
}

// A multiple choice and a list of numbers go to the server and come back as they were stored.
TEST(DataConverterTest, PlainArraysSurviveTheServerRoundTrip) {
    const QString stored = QStringLiteral(R"({"choices":[{"value":"a","text":"A"},)"
                                          R"({"value":"b","text":"B"}],"sums":[1,2.5]})");
    // Compacting reduces each selected option to its value, so choices goes up as ["a","b"].
    // Flattening must then keep that array whole under one key and not split it into choices[0]
    // and choices[1].
    const FinalData upload = Compactor().compact(Serialiser::deSerializeData(stored));
    const ValueMap echo = DataConverter::flatten(Value(upload.formData));
    EXPECT_EQ(Serialiser::serialize(echo), R"({"choices":["a","b"],"sums":[1,2.5]})");
}

TEST(DataConverterTest, TheServerObjectMustBeAnObject) {
    // An empty list is refused at the root, although an empty array below the root is accepted and
    // just leaves no keys.
    EXPECT_THROW(DataConverter::flatten(Value(ValueList{})), TypeError);
    EXPECT_THROW(DataConverter::flatten("text"), TypeError);
}

}  // namespace
}  // namespace quillmere
