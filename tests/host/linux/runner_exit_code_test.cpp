#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "test_deadline.h"

// The installed program without its data folder: the engine cannot start, so the runner ends
// with exit code 1 and says why.
TEST(RunnerProgram, ExitsWithOneWhenTheModuleIsMissing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath("tarnwell");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARNWELL_RUNNER_PATH), program));

    QProcess runner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    runner.setProcessEnvironment(environment);
    runner.start(program, {});
    ASSERT_TRUE(runner.waitForFinished(tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(runner.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(runner.exitCode(), 1);
    EXPECT_TRUE(runner.readAllStandardError().contains(
        QFile::encodeName(folder.filePath("data/app.so")) + " does not exist"));
}
