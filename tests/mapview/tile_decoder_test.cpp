/*
 * Checks which bodies the decoder takes as a tile and when the retry policy lets a failed tile be
 * asked for again. Bodies are built in memory and times are passed in as milliseconds, so neither
 * test needs a server or has to wait.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include "mapview/tile_decoder.h"
#include "mapview/tile_retry_policy.h"

namespace tarnwell::mapview {
namespace {

QByteArray pngOfSide(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A PNG whose header claims `side` × `side` pixels; the CRC is left wrong on purpose, the size
// must be refused whatever follows.
QByteArray pngHeaderClaiming(int side) {
    QByteArray bytes = pngOfSide(1);
    // A PNG has 8 signature bytes, then the first chunk's 4-byte length and 4-byte type, so the
    // big-endian width starts at byte 16 and the height at byte 20.
    qToBigEndian<quint32>(quint32(side), bytes.data() + 16);
    qToBigEndian<quint32>(quint32(side), bytes.data() + 20);
    return bytes;
}

TEST(TileDecoderTest, DecodesATileAndRefusesBodiesThatAreNoFitTile) {
    const std::optional<QImage> tile = TileDecoder::decode(pngOfSide(256));
    ASSERT_TRUE(tile.has_value());
    EXPECT_EQ(tile->size(), QSize(256, 256));

    struct Case {
        const char* what;
        QByteArray body;
    };
    const QByteArray whole = pngOfSide(256);
    // The 1025 pixel image is a whole, well-formed PNG, so its side alone must get it refused. The
    // huge header claims 60000 × 60000 pixels, which would take about 14 GB at 4 bytes each.
    for (const Case& c :
         {Case{"empty", {}}, Case{"html", "<html><body>Service unavailable</body></html>"},
          Case{"truncated", whole.left(whole.size() / 2)},
          Case{"huge header", pngHeaderClaiming(60000)},
          Case{"wider than a tile may be", pngOfSide(1025)}}) {
        EXPECT_FALSE(TileDecoder::decode(c.body).has_value()) << c.what;
    }
}

TEST(TileRetryPolicyTest, FailedTileWaitsTenSecondsAndANotFoundOneIsNotAskedAgain) {
    TileRetryPolicy policy;
    EXPECT_TRUE(policy.mayRequest("a", 0));
    policy.recordFailure("a", 503, 1'000);
    // Status 0 is no HTTP answer at all, and it must wait just as long as the 503.
    policy.recordFailure("b", 0, 1'000);
    policy.recordFailure("gone", 404, 1'000);
    // The failure at 1'000 plus 10'000 gives 11'000: one millisecond earlier is refused, the
    // moment itself is allowed.
    EXPECT_FALSE(policy.mayRequest("a", 10'999));
    EXPECT_TRUE(policy.mayRequest("a", 11'000));
    EXPECT_TRUE(policy.mayRequest("b", 11'000));
    EXPECT_FALSE(policy.mayRequest("gone", 1'000'000));
    policy.recordFailure("a", 500, 20'000);
    // Without the success, the failure at 20'000 would hold the tile back until 30'000.
    policy.recordSuccess("a");
    EXPECT_TRUE(policy.mayRequest("a", 20'001));
}

}  // namespace
}  // namespace tarnwell::mapview
