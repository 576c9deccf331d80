/*
 * Checks the rasteriser on real files: each test writes its SVG into a temporary folder, calls
 * writePng and looks at the PNG or the error that comes back.
 */
#include "svg_rasteriser.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace tarnwell {
namespace {

// A 20 x 10 drawing: its left half red, its right half left empty.
const QByteArray kHalfRed =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\">"
    "<rect width=\"10\" height=\"10\" fill=\"#FF0000\"/></svg>";

class SvgRasteriserTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder_;
};

TEST_F(SvgRasteriserTest, WritesTheDrawingAtEachScaleOfItsDeclaredSize) {
    const QString source = write(QStringLiteral("half.svg"), kHalfRed);
    for (const int scale : {1, 2}) {
        // Nothing here creates out/1.0x or out/2.0x, so writePng has to make the target's folders
        // itself.
        const QString target = folder_.filePath(QStringLiteral("out/%1.0x/half.png").arg(scale));
        ASSERT_TRUE(SvgRasteriser::writePng(source, target, scale).has_value());
        const QImage image(target);
        ASSERT_EQ(image.size(), QSize(20 * scale, 10 * scale));
        // Both probes lie well away from the edge between the halves. At scale 2 they are (4, 10)
        // and (34, 10) in a 40 x 20 image: the first red, the second fully transparent.
        EXPECT_EQ(image.pixelColor(2 * scale, 5 * scale), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(17 * scale, 5 * scale).alpha(), 0);
    }
}

TEST_F(SvgRasteriserTest, AnUnreadableDrawingFailsNamingItsFile) {
    const QString broken = write(QStringLiteral("broken.svg"), "<svg xmlns=");
    const QString missing = folder_.filePath(QStringLiteral("missing.svg"));
    // One source exists but breaks off inside its first tag, the other was never written.
    for (const QString& source : {broken, missing}) {
        const auto written =
            SvgRasteriser::writePng(source, folder_.filePath(QStringLiteral("x.png")), 1);
        ASSERT_FALSE(written.has_value());
        EXPECT_TRUE(written.error().startsWith(source)) << written.error().toStdString();
    }
    EXPECT_FALSE(QFile::exists(folder_.filePath(QStringLiteral("x.png"))));
}

}  // namespace
}  // namespace tarnwell
