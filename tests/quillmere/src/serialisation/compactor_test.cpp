/*
 * Turns stored answers into the form the server takes and compares the resulting JSON and the list
 * of media files. Stored answers are a flat map in which a repeater's answer has a key such as
 * "r[0].q", while the server form nests them as arrays of instances. The tests go from texts
 * through the serialiser into the compactor and back. The later ones cover input that has to be
 * refused: clashing names, huge indexes, deep nesting and media paths outside the permitted
 * folder.
 */
#include "quillmere/src/serialisation/compactor.h"

#include <gtest/gtest.h>

#include "quillmere/src/core/nesting_limit.h"
#include "quillmere/src/core/nesting_too_deep.h"
#include "quillmere/src/core/type_error.h"
#include "quillmere/src/core/unsafe_media_path_exception.h"
#include "quillmere/src/serialisation/serialiser.h"
#include "src/serialisation/worked_example.h"
#include "support/deep_nesting.h"
#include "support/printers.h"

namespace quillmere {
namespace {

// Only the file name and the date of this reference reach the server form, and the path goes into
// the list of media files instead.
const QString kPhoto =
    QStringLiteral(R"({"path":"/media/7/photos/a.jpg","createdDate":"2024-03-05T14:07:09.123",)"
                   R"("isAnnotated":null,"orignalPhotoItemPath":null})");

// The server form of stored answers, as the upload sends it.
QString serverForm(const QString& stored, std::vector<MediaFile>* mediaFiles = nullptr) {
    // This compactor is made without a path guard, so the paths in the tests that use this helper
    // are not checked against a folder.
    const FinalData data = Compactor().compact(Serialiser::deSerializeData(stored));
    if (mediaFiles) {
        *mediaFiles = data.mediaFiles;
    }
    return Serialiser::serialize(data.formData);
}

TEST(CompactorTest, WorkedExample) {
    std::vector<MediaFile> mediaFiles;
    EXPECT_EQ(serverForm(testing::kWorkedExampleStored, &mediaFiles),
              testing::kWorkedExampleServer);
    const std::vector<MediaFile> expected{
        {"20240305_140709123.jpg", "photo", "/media/7/photos/20240305_140709123.jpg"}};
    EXPECT_EQ(mediaFiles, expected);
}

// Gaps are filled with empty instances, so "outer[3]" alone yields three of them before its own.
// Keys come out sorted, which is why some expected texts list the members in another order than
// the stored ones. As text, "r[10]" sorts before "r[2]", so instances do not arrive in the order
// of their numbers.
TEST(CompactorTest, NestsRepeatersAndCompactsAnswers) {
    const struct {
        const char* name;
        QString stored;
        const char* server;
    } cases[] = {
        {"only bookkeeping", R"({"a~!visible":true,"r^!repeaterState":{},"~#jobId":7})", "{}"},
        {"null answers are left out, null members kept",
         R"({"a":null,"b":{"x":null,"y":1},"c":[null]})", R"({"b":{"x":null,"y":1},"c":[null]})"},
        {"an empty first instance", R"({"r[1].q":"b","r[0].q":null})", R"({"r":[{},{"q":"b"}]})"},
        {"twelve instances sort as text and still nest",
         R"({"r[0].q":0,"r[1].q":1,"r[10].q":10,"r[11].q":11,"r[2].q":2,"r[3].q":3,"r[4].q":4,)"
         R"("r[5].q":5,"r[6].q":6,"r[7].q":7,"r[8].q":8,"r[9].q":9})",
         R"({"r":[{"q":0},{"q":1},{"q":2},{"q":3},{"q":4},{"q":5},{"q":6},{"q":7},{"q":8},)"
         R"({"q":9},{"q":10},{"q":11}]})"},
        {"nested repeaters", R"({"outer[3].inner[1].q":"x"})",
         R"({"outer":[{},{},{},{"inner":[{},{"q":"x"}]}]})"},
        {"dotted keys outside repeaters stay whole", R"({"a.b":1,"r[0].c.d":2})",
         R"({"a.b":1,"r":[{"c.d":2}]})"},
        {"lookup entries become their id",
         R"({"l":{"id":7,"name":"Kauri","summary":"s","details":null},)"
         R"("s":[{"id":1,"name":"a","summary":""},{"id":2,"name":"b","summary":""}]})",
         R"({"l":7,"s":[1,2]})"},
        {"selections become their value",
         R"({"o":{"value":"yes","text":"Yes"},"m":[{"value":"a","text":"A"},{"value":"b","text":"B"}]})",
         R"({"m":["a","b"],"o":"yes"})"},
        {"arrays of plain values stay", R"({"tags":["a","b"],"sums":[1,2.5],"grid":[[1],[2]]})",
         R"({"grid":[[1],[2]],"sums":[1,2.5],"tags":["a","b"]})"},
        {"times and dates are sent as stored", R"({"t":"09:05","d":"2024-03-05"})",
         R"({"d":"2024-03-05","t":"09:05"})"},
        {"map answers are texts", R"({"m":"{\"type\":\"Feature\"}"})",
         R"({"m":"{\"type\":\"Feature\"}"})"},
    };
    for (const auto& c : cases) {
        // The name tells the cases apart in a failure, since they share this one line.
        EXPECT_EQ(serverForm(c.stored), QString::fromUtf8(c.server)) << c.name;
    }
}

TEST(CompactorTest, MediaReferencesCarryTheirInstanceIndex) {
    std::vector<MediaFile> mediaFiles;
    const QString stored = "{\"sig\":" + kPhoto + ",\"r[2].photos\":[" + kPhoto + "]}";
    // Only the photo inside the repeater gets an index, 2 for "r[2]", and the two instances before
    // it are padded with empty ones.
    EXPECT_EQ(serverForm(stored, &mediaFiles),
              R"({"r":[{},{},{"photos":[{"name":"a.jpg","fieldName":"photos","index":2,)"
              R"("createdDate":"2024-03-05T14:07:09.123"}]}],"sig":{"name":"a.jpg",)"
              R"("fieldName":"sig","createdDate":"2024-03-05T14:07:09.123"}})");
    // The files follow the sorted keys, in which "r[2].photos" comes before "sig". The same path
    // used by two fields is listed twice, once for each field name.
    const std::vector<MediaFile> expected{{"a.jpg", "photos", "/media/7/photos/a.jpg"},
                                          {"a.jpg", "sig", "/media/7/photos/a.jpg"}};
    EXPECT_EQ(mediaFiles, expected);
}

TEST(CompactorTest, WindowsPathsGiveTheirFileName) {
    std::vector<MediaFile> mediaFiles;
    // After JSON unescaping the path holds single backslashes, which must separate folders just as
    // slashes do. The date is passed through without being parsed, so "x" will do.
    serverForm(R"({"p":{"path":"C:\\media\\7\\photos\\b.jpg","createdDate":"x"}})", &mediaFiles);
    ASSERT_EQ(mediaFiles.size(), 1u);
    EXPECT_EQ(mediaFiles[0].name, "b.jpg");
}

TEST(CompactorTest, ANameHoldingAPlainValueCannotTakeInstances) {
    // In turn: the name already holds a text, the name holds an array with a plain value in it,
    // the index does not fit in 32 bits, and the path of a media reference is a number. All four
    // end in the same TypeError.
    for (const char* stored :
         {R"({"r":"x","r[0].q":1})", R"({"r":["x"],"r[1].q":1})", R"({"r[99999999999].q":1})",
          R"({"p":{"path":5,"createdDate":"x"}})"}) {
        EXPECT_THROW(Compactor().compact(Serialiser::deSerializeData(stored)), TypeError) << stored;
    }
}

// Each would otherwise pad its array out with empty instances up to the index.
TEST(CompactorTest, RefusesRepeaterIndexesBeyondWhatAFormCanHold) {
    const qsizetype bound = Compactor::kMaxRepeaterInstances;
    const auto key = [](const char* name, qsizetype index) {
        return QStringLiteral("%1[%2].q").arg(QString::fromUtf8(name)).arg(index);
    };
    // Indexes start at 0, so bound - 1 is the last one accepted. This one key makes an array of
    // the full size, and all instances but the last are padding.
    const FinalData atBound = Compactor().compact({{key("rep", bound - 1), 1}});
    EXPECT_EQ(std::ssize(*atBound.formData.value("rep").asList()), bound);

    const ValueMap past[] = {
        Serialiser::deSerializeData(R"({"site":"North","rep[1000000000].a":1})"),
        {{key("rep", bound), 1}},
        // The bound holds for all repeaters together.
        {{key("a", bound / 2 - 1), 1}, {key("b", bound / 2), 1}},
    };
    // Gives the text of the refusal, or "accepted" when nothing was thrown, so a missing refusal
    // shows up as a plain mismatch. An exception of another type is not caught and fails the test.
    const auto refusal = [](const ValueMap& stored) -> std::string {
        try {
            Compactor().compact(stored);
        } catch (const TypeError& failure) {
            return failure.what();
        }
        return "accepted";
    };
    // The message names the index and the repeater, which lets someone find the offending answer
    // among many.
    EXPECT_EQ(refusal(past[0]),
              "Repeater index 1000000000 of rep is beyond the 100000 instances a form's answers "
              "can hold");
    for (const ValueMap& stored : past) {
        EXPECT_NE(refusal(stored).find("is beyond the 100000 instances"), std::string::npos)
            << stored.keys().join(' ').toStdString();
    }
}

TEST(CompactorTest, RefusesRepeatersAndAnswersNestedPastTheCap) {
    using namespace testing;
    const int cap = NestingLimit::kMaxDepth;
    // The result's map, then two levels for each repeater: its array and the instance.
    const int repeaters = (cap - 1) / 2;
    // Two levels give "r[0].r[0].q".
    const auto nestedKey = [](int levels) {
        return QStringLiteral("r[0].").repeated(levels) + QStringLiteral("q");
    };
    // On a small stack a recursion that runs too deep before it is refused would overflow, so the
    // refusal has to come early.
    onSmallStack([&] {
        EXPECT_NO_THROW(Compactor().compact({{nestedKey(repeaters), 1}}));
        EXPECT_THROW(Compactor().compact({{nestedKey(repeaters + 1), 1}}), NestingTooDeep);
        EXPECT_THROW(Compactor().compact({{nestedKey(kHostileDepth), 1}}), NestingTooDeep);

        // The result's own map is one level, so cap - 1 nested lists just reach the cap and one
        // more exceeds it.
        EXPECT_NO_THROW(Compactor().compact(mapOf("q", nestedLists(cap - 1))));
        EXPECT_THROW(Compactor().compact(mapOf("q", nestedLists(cap))), NestingTooDeep);
        EXPECT_THROW(Compactor().compact(mapOf("q", nestedMaps(kHostileDepth))), NestingTooDeep);
    });
}

TEST(CompactorTest, RefusesMediaOutsideTheJobsFolder) {
    const ValueMap inside = Serialiser::deSerializeData("{\"p\":" + kPhoto + "}");
    // The path begins with the permitted folder as text, but its two steps up lead to
    // "/etc/passwd". Comparing the beginnings alone would let it through. It also stands inside a
    // repeater, so the guard has to reach nested answers too.
    const ValueMap outside = Serialiser::deSerializeData(
        R"({"r[0].p":{"path":"/media/7/../../etc/passwd","createdDate":"2024-03-05"}})");
    Compactor guarded(MediaPathGuard(QStringLiteral("/media/7")));
    // The accepted path comes first, to show that the guard does not simply refuse everything.
    EXPECT_EQ(guarded.compact(inside).mediaFiles.size(), 1u);
    EXPECT_THROW(guarded.compact(outside), UnsafeMediaPathException);
}

}  // namespace
}  // namespace quillmere
