// Frame textures from a plug-in's side to the module's, through the engine's texture table.
#include "core/platform/platform_textures.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>

#include "frame_texture.h"
#include "quillmere/src/custom_widgets/media/texture_view.h"
#include "test_deadline.h"
#include "texture_table.h"

namespace tarnwell {
namespace {

using plugins::FrameTexture;

QImage filledImage(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGBA8888);
    image.fill(colour);
    return image;
}

// True when every pixel has the colour.
bool isAllOf(const QImage& image, QColor colour) {
    // Converting first makes the comparison independent of the format the table hands back. An
    // image without pixels passes, so callers check the size as well.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < rgba.height(); ++y) {
        for (int x = 0; x < rgba.width(); ++x) {
            if (rgba.pixelColor(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

// The registrar is a static setting that points into table_, so each test installs its own and
// TearDown clears it before table_ is destroyed. Members are destroyed in reverse order, which
// ends textures_ before the table it reads from.
class PlatformTexturesTest : public ::testing::Test {
protected:
    void SetUp() override { PlatformTextures::setRegistrar(table_.registrar()); }
    void TearDown() override { PlatformTextures::setRegistrar(nullptr); }

    engine::TextureTable table_;
    PlatformTextures textures_;
};

TEST_F(PlatformTexturesTest, FramesMarkedOnAWorkerReachTheSubscriberOnTheEnginesThread) {
    FrameTexture texture(table_.registrar());
    ASSERT_GT(texture.id(), 0);
    EXPECT_TRUE(textures_.latestFrame(texture.id()).isNull()) << "no frame yet";

    // Threads are recorded rather than counted, so that each delivery can be checked for where it
    // ran.
    std::vector<QThread*> heardOn;
    auto subscription = textures_.subscribe(
        texture.id(), [&heardOn] { heardOn.push_back(QThread::currentThread()); });
    // Twenty reds, from 0 up to 190, are followed by one blue frame, so only the last frame set
    // can pass the colour check below.
    std::thread worker([&texture] {
        for (int frame = 0; frame < 20; ++frame) {
            texture.setFrame(filledImage({64, 48}, QColor(frame * 10, 0, 0)));
        }
        texture.setFrame(filledImage({64, 48}, Qt::blue));
    });
    // This thread handles no events until the join is over, so all 21 frames are set before a
    // queued notice can be heard here.
    worker.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heardOn.empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // One more round of events lets any further queued notice arrive before the threads and the
    // count are checked.
    QCoreApplication::processEvents();
    for (QThread* thread : heardOn) {
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
    }
    EXPECT_LE(heardOn.size(), 21u) << "marks while a notice is on its way make no second one";
    const QImage latest = textures_.latestFrame(texture.id());
    EXPECT_EQ(latest.size(), QSize(64, 48));
    EXPECT_TRUE(isAllOf(latest, Qt::blue));

    // Without a subscription nothing more is heard.
    subscription.reset();
    const size_t heard = heardOn.size();
    texture.setFrame(filledImage({64, 48}, Qt::red));
    // Time for a wrong call to come, which a slow machine only hides, never fails by.
    QTest::qWait(20);
    EXPECT_EQ(heardOn.size(), heard);
}

TEST_F(PlatformTexturesTest, ACopyWhileTheFrameIsReplacedIsWhole) {
    FrameTexture texture(table_.registrar());
    // A frame must exist before copying starts, since a null image would count as torn.
    texture.setFrame(filledImage({320, 240}, Qt::red));
    std::atomic<bool> done{false};
    std::thread painter([&] {
        for (int frame = 0; !done; ++frame) {
            // The two frames differ in both size and colour, so a copy that mixes them fails
            // whichever part was replaced midway.
            texture.setFrame(frame % 2 == 0 ? filledImage({160, 120}, Qt::green)
                                            : filledImage({320, 240}, Qt::red));
        }
    });
    int torn = 0;
    for (int copy = 0; copy < 300; ++copy) {
        const QImage latest = textures_.latestFrame(texture.id());
        const bool whole = (latest.size() == QSize(160, 120) && isAllOf(latest, Qt::green))
                           || (latest.size() == QSize(320, 240) && isAllOf(latest, Qt::red));
        // Failures are counted instead of asserted inside the loop, because leaving the test early
        // would destroy a thread that is still joinable and end the process.
        torn += whole ? 0 : 1;
    }
    done = true;
    painter.join();
    EXPECT_EQ(torn, 0);
}

TEST_F(PlatformTexturesTest, MarksAfterUnregisteringAreIgnored) {
    auto texture = std::make_unique<FrameTexture>(table_.registrar());
    // The id is kept apart because it is still needed after the texture is gone.
    const std::int64_t id = texture->id();
    int heard = 0;
    auto subscription = textures_.subscribe(id, [&heard] { ++heard; });
    texture->setFrame(filledImage({8, 8}, Qt::red));
    // The first notice has to arrive before the texture goes, or it could not be told from one
    // caused by the late mark.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return heard == 1; }, tarnwell::testing::remainingTestWaitMs()));

    texture.reset();
    // The mark goes straight through the registrar's function table, as from a plug-in that has
    // not noticed that its texture is gone.
    table_.registrar()->mark_frame_available(table_.registrar()->self, id);
    // Time for a wrong call to come, which a slow machine only hides, never fails by.
    QTest::qWait(20);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(textures_.latestFrame(id).isNull());
    EXPECT_NE(FrameTexture(table_.registrar()).id(), id) << "ids are not given twice";
}

TEST_F(PlatformTexturesTest, TheTextureViewPaintsTheLatestFrameScaledToFit) {
    FrameTexture texture(table_.registrar());
    // This instance is separate from textures_, yet it reaches the same table through the static
    // registrar.
    auto shared = std::make_shared<PlatformTextures>();
    quillmere::TextureView view(shared, texture.id());
    view.resize(200, 200);
    EXPECT_TRUE(view.frame().isNull());
    texture.setFrame(filledImage({100, 50}, Qt::blue));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.frame().isNull(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(view.frame().size(), QSize(100, 50));

    // The scale is the smaller of 200/100 and 200/50, so 2. The picture is then 100 high and
    // starts at (200 - 100) / 2 = 50, which leaves rows 20 and 180 outside it.
    const QImage painted = view.grab().toImage();
    // 200 wide and 100 high, centred: blue in the middle, nothing above and below.
    EXPECT_EQ(painted.pixelColor(100, 100), QColor(Qt::blue));
    EXPECT_NE(painted.pixelColor(100, 20), QColor(Qt::blue));
    EXPECT_NE(painted.pixelColor(100, 180), QColor(Qt::blue));
}

}  // namespace
}  // namespace tarnwell
