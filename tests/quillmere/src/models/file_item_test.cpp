/*
 * Sends photo, video, signature and plain file answers through the stored text and back, then
 * checks equality, refusal of bad members and generated file names. Dates and names depend on
 * local time, so the fixture fixes the time zone for the length of each test.
 */
#include "quillmere/src/models/file_item.h"

#include <gtest/gtest.h>

#include "quillmere/src/core/type_error.h"
#include "quillmere/src/models/photo_item.h"
#include "quillmere/src/models/signature_item.h"
#include "quillmere/src/models/video_item.h"
#include "quillmere/src/serialisation/serialiser.h"
#include "support/printers.h"
#include "time_zone.h"

namespace quillmere {
namespace {

using tarnwell::testing::ScopedTimeZone;

class FileItemTest : public ::testing::Test {
protected:
    // The stored text of an answer, decoded as the engine finds it in its value store.
    static ValueMap stored(const Value& value) {
        // Goes through real text and not just a map, so that anything the serialiser loses or
        // changes shows up.
        return Serialiser::deSerializeData(Serialiser::serialize(value));
    }

    // Must stay declared before the date below, which is built as a local time in this zone.
    ScopedTimeZone zone{tarnwell::testing::kAuckland};
    // Has microseconds as well as milliseconds, so a round trip that cut off the last three digits
    // would fail.
    const DateTime created = DateTime::local(2024, 3, 5, 14, 7, 9, 123, 456);
};

TEST_F(FileItemTest, EveryKindRoundTripsThroughStoredText) {
    const PhotoItem photo("/m/photos/a.jpg", created, true, "/m/photos/o.jpg");
    const PhotoItem plainPhoto("/m/photos/b.jpg", created);
    const VideoItem video("/m/videos/v.mp4", created, false);
    const SignatureItem signature("/m/signatures/s.jpg", created);
    const FileItem track("/m/map/location.txt", created);

    EXPECT_EQ(PhotoItem::fromJson(stored(Value::of(photo))), photo);
    EXPECT_EQ(PhotoItem::fromJson(stored(Value::of(plainPhoto))), plainPhoto);
    EXPECT_EQ(VideoItem::fromJson(stored(Value::of(video))), video);
    EXPECT_EQ(SignatureItem::fromJson(stored(Value::of(signature))), signature);
    EXPECT_EQ(FileItem::fromJson(stored(Value::of(track))), track);
    EXPECT_EQ(FileItem::fromString(track.toString()), track);
}

TEST_F(FileItemTest, EqualityNeedsTheSameKindAndFields) {
    const PhotoItem photo("/m/a.jpg", created);
    EXPECT_EQ(Value::of(photo), Value::of(PhotoItem("/m/a.jpg", created)));
    // Leaving the flag out is not the same as passing false.
    EXPECT_NE(Value::of(photo), Value::of(PhotoItem("/m/a.jpg", created, false)));
    // Both name the same instant, so equality also looks at whether a date is local or UTC.
    EXPECT_NE(Value::of(photo), Value::of(PhotoItem("/m/a.jpg", created.toUtc())));
    EXPECT_NE(Value::of(photo), Value::of(FileItem("/m/a.jpg", created)));
    EXPECT_NE(Value::of(SignatureItem("/m/a.jpg", created)),
              Value::of(FileItem("/m/a.jpg", created)));
}

TEST_F(FileItemTest, AMapThatIsNoFileItemGivesAnEmptyOne) {
    // Taken before reading, because an empty item gets the current time as its date and that
    // cannot be earlier than this.
    const DateTime before = DateTime::now();
    // The second map has a path but no date. The path is dropped as well, so a half-filled item
    // never comes out.
    for (const ValueMap& map : {ValueMap{}, ValueMap{{"path", "/m/a.jpg"}}}) {
        const FileItem item = FileItem::fromJson(map);
        EXPECT_TRUE(item.path().isEmpty());
        EXPECT_GE(item.createdDate().microsecondsSinceEpoch(), before.microsecondsSinceEpoch());
    }
    EXPECT_TRUE(FileItem::fromString("not json").path().isEmpty());
}

TEST_F(FileItemTest, MembersOfTheWrongTypeFail) {
    // A key that is present with the wrong type throws, and this includes a null path. Only a
    // missing key leads to the empty item.
    const ValueMap cases[] = {
        {{"path", 5}, {"createdDate", created}},
        {{"path", "/m/a.jpg"}, {"createdDate", "yesterday"}},
        {{"path", Value()}, {"createdDate", created}},
    };
    for (const ValueMap& map : cases) {
        EXPECT_THROW(FileItem::fromJson(map), TypeError);
        EXPECT_THROW(PhotoItem::fromJson(map), TypeError);
    }
    // A photo without a path throws, where the plain file item would have come back empty.
    EXPECT_THROW(PhotoItem::fromJson({{"createdDate", created}}), TypeError);
    EXPECT_THROW(VideoItem::fromJson(
                     {{"path", "/m/v.mp4"}, {"createdDate", created}, {"isAnnotated", "yes"}}),
                 TypeError);
}

TEST_F(FileItemTest, FileNamesAreTheLocalTime) {
    EXPECT_EQ(FileItem::generateFileName("jpg", DateTime::local(2024, 3, 5, 14, 7, 9, 123)),
              "20240305_140709123.jpg");
    // Auckland is 13 hours ahead of UTC in early March, so 01:02:03 becomes 14:02:03, and 4
    // milliseconds are padded to 004.
    EXPECT_EQ(FileItem::generateFileName("mp4", DateTime::utc(2024, 3, 5, 1, 2, 3, 4)),
              "20240305_140203004.mp4");
}

}  // namespace
}  // namespace quillmere
