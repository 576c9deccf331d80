#include "core/utils/dot_env.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "core/error/exception.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

using Values = std::map<QString, QString>;

Values parsed(const QString& text) {
    const QHash<QString, QString> hash = DotEnv::parse(text);
    Values values;
    for (auto it = hash.begin(); it != hash.end(); ++it) {
        values.emplace(it.key(), it.value());
    }
    return values;
}

struct ParseCase {
    const char* name;
    const char* text;
    Values expected;
};

void PrintTo(const ParseCase& c, std::ostream* stream) {
    *stream << c.name;
}

class DotEnvParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DotEnvParseTest, ReadsTheLines) {
    EXPECT_EQ(parsed(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

const ParseCase kParseCases[] = {
    {"OnlyTheFirstEqualsSignSeparates", "key=a=b", {{"key", "a=b"}}},
    {"KeysAndUnquotedValuesAreTrimmed",
     "  api_base_url  =   https://x.test/api  ",
     {{"api_base_url", "https://x.test/api"}}},
    {"EmptyValue", "a=\nb=\"\"\nc=''", {{"a", ""}, {"b", ""}, {"c", ""}}},
    {"CommentLinesAreIgnored", "# build settings\n  # indented=3\n#hidden=1\nA=1", {{"A", "1"}}},
    {"TrailingCommentOfAnUnquotedValueIsDropped", "A=value   # the value", {{"A", "value"}}},
    {"NumberSignFollowedByAQuoteIsNoComment",
     "A=\"x#y\"\nB=\"x\" # note\nC='a#b'",
     {{"A", "x#y"}, {"B", "x"}, {"C", "a#b"}}},
    {"LinesWithoutEqualsSignOrKeyAreIgnored",
     "JUST_TEXT\n\n   \n=orphan\n  = x\nA=1",
     {{"A", "1"}}},
    {"ExportPrefixDefinesTheSameKey", "export A=1\n  export B = 2", {{"A", "1"}, {"B", "2"}}},
    {"KeysThatOnlyBeginWithExportKeepTheirName",
     "exported_at=5\nexportKey=6",
     {{"exported_at", "5"}, {"exportKey", "6"}}},
    {"DoubleQuotesTurnBackslashNIntoLineFeedAndUnescapeQuotes",
     R"(A="line1\nline2"
B="say \"hi\""
C="  padded  ")",
     {{"A", "line1\nline2"}, {"B", "say \"hi\""}, {"C", "  padded  "}}},
    {"SingleQuotesKeepBackslashNAndReferences",
     R"(X=1
A='line1\nline2'
B='it\'s'
C='$X')",
     {{"X", "1"}, {"A", "line1\\nline2"}, {"B", "it's"}, {"C", "$X"}}},
    {"ReferencesTakeEarlierValues",
     R"(HOST=example.org
URL=https://$HOST/api
URL2="https://${HOST}/v2"
PATH_1=seg
P=$PATH_1.end)",
     {{"HOST", "example.org"},
      {"URL", "https://example.org/api"},
      {"URL2", "https://example.org/v2"},
      {"PATH_1", "seg"},
      {"P", "seg.end"}}},
    {"LaterOrUnknownReferencesAreEmpty",
     "A=$B-x\nB=1\nC=${NOPE}y\nD=\"[$B]\"",
     {{"A", "-x"}, {"B", "1"}, {"C", "y"}, {"D", "[1]"}}},
    {"BackslashKeepsTheReferenceLiterally",
     R"(A=1
B=\$A
C="\${A}"
D=cost\$five)",
     {{"A", "1"}, {"B", "$A"}, {"C", "${A}"}, {"D", "cost$five"}}},
    {"DollarWithoutANameStays", "A=$1x\nB=5$\nC=${", {{"A", "$1x"}, {"B", "5$"}, {"C", "${"}}},
    {"FirstValueWins", "A=1\nA=2\nB=$A", {{"A", "1"}, {"B", "1"}}},
    {"WindowsLineEndings", "A=1\r\nB=\"two\"\r\nC='3'\r\n", {{"A", "1"}, {"B", "two"}, {"C", "3"}}},
};

INSTANTIATE_TEST_SUITE_P(Rules, DotEnvParseTest, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DotEnvLoadTest : public ::testing::Test {
protected:
    QString writeFile(const QByteArray& content) {
        const QString path = folder.filePath(QStringLiteral(".env"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }

    QTemporaryDir folder;
    DotEnv environment;
};

TEST_F(DotEnvLoadTest, LoadReplacesEarlierValues) {
    environment.loadFromText(QStringLiteral("stale=1"));
    environment.load(writeFile("api_base_url=https://api.test\nbuild_id=\"b-17\"\n"));

    EXPECT_TRUE(environment.isLoaded());
    EXPECT_EQ(environment.value(DotEnv::kApiBaseUrl), "https://api.test");
    EXPECT_EQ(environment.value(DotEnv::kBuildId), "b-17");
    EXPECT_EQ(environment.value(QStringLiteral("stale")), std::nullopt);
}

TEST_F(DotEnvLoadTest, MissingOrEmptyFileFails) {
    EXPECT_THROW(environment.load(folder.filePath(QStringLiteral("absent.env"))), Exception);
    EXPECT_THROW(environment.load(writeFile("")), Exception);
    EXPECT_FALSE(environment.isLoaded());
}

}  // namespace
}  // namespace tarnwell
