/*
 * Checks how the demo program reads and writes its definition and answer files, and what it does
 * when they are unusable. Broken inputs are written to a temporary folder, while good ones come
 * from the shared fixtures. Failures are expected as error values carrying a text, from
 * FormDemoFiles directly, through FormDemoSession::open, or as the exit status of runFormDemo.
 */
#include "form_demo_files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "form_demo_app.h"
#include "form_demo_session.h"
#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere::formdemo {
namespace {

const QString kFixtures = QStringLiteral(QUILLMERE_FORM_FIXTURES_DIR);

class FormDemoFilesTest : public ::testing::Test {
protected:
    // Returns the full path, so a call can stand where a path is needed. An existing file of that
    // name is replaced, and the file is closed on return, so its text is on disk before anyone
    // reads it.
    QString write(const QString& name, const QByteArray& text) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // Each test gets a fresh folder, which is deleted with its contents when the test ends.
    QTemporaryDir folder;
};

TEST_F(FormDemoFilesTest, ADefinitionThatCannotBeOpenedEndsTheProgramWithoutAWindow) {
    // A directory is a path that exists but can't be read as a file, which must give a different
    // message from a missing one.
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    // The files are written while this table is built, so they all exist before the loop starts.
    const struct {
        QString path;
        const char* message;
    } cases[] = {
        {folder.filePath("missing.json"), "no such file"},
        {folder.filePath("folder"), "cannot be read"},
        {write("text.json", "not json at all"), "the definition is not JSON"},
        {write("list.json", "[1, 2]"), "the definition's root is not an element"},
        {write("type.json", R"({"type": 5, "id": "f"})"), "\"type\" is not a text"},
    };
    for (const auto& row : cases) {
        const auto read = FormDemoFiles::readDefinition(row.path);
        ASSERT_FALSE(read) << row.message;
        // The error must start with the path, so the user can tell which file it is about.
        EXPECT_TRUE(read.error().startsWith(row.path)) << read.error().toStdString();
        EXPECT_TRUE(read.error().contains(row.message)) << read.error().toStdString();
        // The whole program is run on the same file: it must return 1 and leave no window behind.
        EXPECT_EQ(runFormDemo({row.path, "--screenshot", folder.filePath("never.png")}), 1);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }
}

TEST_F(FormDemoFilesTest, AnswersThatAreNoStoredFormAreRefusedUnlessAskedToOpenWithout) {
    const QString definition = kFixtures + "/site_visit.json";
    // The first text is not JSON at all; the second is valid JSON, but a list and not a map of
    // answers.
    for (const QByteArray& text : {QByteArray("{broken"), QByteArray("[\"site\"]")}) {
        FormDemoOptions options;
        options.definitionPath = definition;
        options.answersPath = write("answers.json", text);
        const auto refused = FormDemoSession::open(options);
        ASSERT_FALSE(refused);
        EXPECT_TRUE(refused.error().contains("answers")) << refused.error().toStdString();

        // The same options and file now open, with the bad answers dropped and the form left
        // empty.
        options.ignoreBadAnswers = true;
        const auto opened = FormDemoSession::open(options);
        ASSERT_TRUE(opened) << opened.error().toStdString();
        EXPECT_TRUE((*opened)->engine().getData().isEmpty());
    }
}

TEST_F(FormDemoFilesTest, StoredAnswersOpenWithoutTheirEngineObjectKeys) {
    FormDemoOptions options;
    options.definitionPath = kFixtures + "/site_visit.json";
    options.answersPath = kFixtures + "/answers/site_visit.json";
    const auto session = FormDemoSession::open(options);
    ASSERT_TRUE(session) << session.error().toStdString();
    const OvJsonWidgetRegistry& registry = *(*session)->engine().registry();
    EXPECT_EQ(registry.getValue("site"), Value("North gate depot"));
    // The options set no mode, and loading stored answers must leave the registry in dev.
    EXPECT_EQ(registry.appMode(), AppMode::dev);
}

TEST_F(FormDemoFilesTest, WrittenAnswersReadBackAsTheSameMap) {
    // A text, a number and a boolean, to show that each kind keeps its type through the file.
    const ValueMap answers = {
        {"site", "North gate"}, {"count", 3}, {EngineKeys::formCompleted, true}};
    const QString path = folder.filePath("saved.json");
    ASSERT_TRUE(FormDemoFiles::writeAnswers(path, answers));
    const auto read = FormDemoFiles::readAnswers(path);
    ASSERT_TRUE(read) << read.error().toStdString();
    EXPECT_EQ(*read, answers);
    // The folder "none" doesn't exist: writing must report failure and not create it.
    EXPECT_FALSE(FormDemoFiles::writeAnswers(folder.filePath("none/saved.json"), answers));
}

}  // namespace
}  // namespace quillmere::formdemo
