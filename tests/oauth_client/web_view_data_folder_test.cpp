/*
 * Pins where the web view's data folder lies under each platform rule and what preparing it does
 * on disk. The path is worked out from a lookup of environment variables, a rule and a fallback
 * folder, all handed in, so both platforms' rules can be checked on one machine.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include "oauth_client/web_view_data_folder.h"

namespace tarnwell::oauth {
namespace {

WebViewDataFolder::EnvironmentLookup environmentOf(QMap<QString, QString> variables) {
    // The map is captured by value, so the lookup stays usable after this call returns. An absent
    // variable gives std::nullopt, which differs from one set to empty text.
    return [variables](const QString& name) -> std::optional<QString> {
        if (!variables.contains(name)) {
            return std::nullopt;
        }
        return variables.value(name);
    };
}

TEST(WebViewDataFolderTest, SharedDataFolderRuleOfEachPlatform) {
    using Rule = WebViewDataFolder::Rule;
    // On Windows ALLUSERSPROFILE wins, then SystemDrive with \ProgramData, then drive C:. On Linux
    // ALLUSERSPROFILE is honoured too, but SystemDrive is ignored and the given data folder is
    // used.
    const struct {
        Rule rule;
        QMap<QString, QString> variables;
        const char* path;
    } cases[] = {
        {Rule::Windows,
         {{"ALLUSERSPROFILE", "C:\\ProgramData"}, {"SystemDrive", "D:"}},
         "C:\\ProgramData\\Orvale\\webview\\"},
        {Rule::Windows, {{"SystemDrive", "D:"}}, "D:\\ProgramData\\Orvale\\webview\\"},
        {Rule::Windows, {}, "C:\\ProgramData\\Orvale\\webview\\"},
        {Rule::Linux, {{"ALLUSERSPROFILE", "/srv/shared"}}, "/srv/shared/Orvale/webview/"},
        {Rule::Linux, {{"SystemDrive", "D:"}}, "/home/u/.local/share/Orvale/webview/"},
    };
    for (const auto& testCase : cases) {
        const WebViewDataFolder folder(environmentOf(testCase.variables), testCase.rule,
                                       QStringLiteral("/home/u/.local/share"));
        EXPECT_EQ(folder.path(), QString::fromLatin1(testCase.path));
    }
}

TEST(WebViewDataFolderTest, PreparedFolderExistsWithItsParentsAndOnlyTheUserReadsIt) {
    QTemporaryDir shared;
    const WebViewDataFolder folder(environmentOf({{"ALLUSERSPROFILE", shared.path() + "/a/b"}}),
                                   WebViewDataFolder::Rule::Linux);
    // An earlier folder that anyone could read is made private again.
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                             | QFile::ReadOther | QFile::ExeOther);

    EXPECT_EQ(folder.prepare(), shared.path() + "/a/b/Orvale/webview/");
    const QFileInfo info(folder.path());
    EXPECT_TRUE(info.isDir());
    // Qt also reports the current user's own rights as the User flags; they are masked out so that
    // the exact comparison covers owner, group and others.
    EXPECT_EQ(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(WebViewDataFolderTest, FolderThatCannotBeMadeFails) {
    QTemporaryDir shared;
    // A regular file cannot hold subfolders, so making the path fails whatever rights the test
    // runs with.
    QFile blocker(shared.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const WebViewDataFolder folder(environmentOf({{"ALLUSERSPROFILE", blocker.fileName()}}),
                                   WebViewDataFolder::Rule::Linux);
    EXPECT_THROW(folder.prepare(), std::runtime_error);
}

}  // namespace
}  // namespace tarnwell::oauth
