#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <map>
#include <set>

namespace tarnwell {
namespace {

// The files that wire everything together and so may include any part of the module.
bool isCompositionRoot(const QString& path) {
    return path.endsWith(QStringLiteral("_injection.cpp"))
           || path == QStringLiteral("core/presentation/routes/route_table.cpp")
           || path == QStringLiteral("service_locator.cpp");
}

struct Include {
    QString from;  // relative to app/
    QString to;    // as written
};

std::vector<Include> includesOfTheModule() {
    const QDir root(QStringLiteral(TARNWELL_APP_SOURCE_DIR));
    static const QRegularExpression pattern(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"));
    std::vector<Include> includes;
    QDirIterator files(root.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            continue;
        }
        const QString relative = root.relativeFilePath(path);
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = pattern.match(line);
            if (match.hasMatch()) {
                includes.push_back({relative, match.captured(1)});
            }
        }
    }
    return includes;
}

// "features/job/..." names the feature "job"; anything else is no feature.
QString featureOf(const QString& path) {
    const QStringList parts = path.split(QLatin1Char('/'));
    return parts.size() > 2 && parts[0] == QStringLiteral("features") ? parts[1] : QString();
}

TEST(IncludeDirectionTest, CoreIncludesNoFeatureOutsideTheCompositionRoots) {
    const std::vector<Include> includes = includesOfTheModule();
    ASSERT_GT(includes.size(), 500u) << "the module's sources were not found";
    QStringList offending;
    for (const Include& include : includes) {
        if (include.from.startsWith(QStringLiteral("core/")) && !isCompositionRoot(include.from)
            && !featureOf(include.to).isEmpty()) {
            offending << include.from + QStringLiteral(" -> ") + include.to;
        }
    }
    EXPECT_TRUE(offending.isEmpty()) << offending.join(QLatin1Char('\n')).toStdString();
}

TEST(IncludeDirectionTest, NoTwoFeaturesIncludeEachOther) {
    std::map<std::pair<QString, QString>, QString> edges;
    for (const Include& include : includesOfTheModule()) {
        const QString from = featureOf(include.from);
        const QString to = featureOf(include.to);
        if (from.isEmpty() || to.isEmpty() || from == to || isCompositionRoot(include.from)) {
            continue;
        }
        edges.emplace(std::pair{from, to}, include.from + QStringLiteral(" -> ") + include.to);
    }
    // A job carries its forms: the job service downloads and sends them, and saving or
    // completing a form updates its job. The form side is to reach jobs through an interface of
    // its own; until then this pair is known. The opened form's model lives with the form demo,
    // which opens its demos in the form feature's engine. No other pair may join them.
    const std::set<std::pair<QString, QString>> knownPairs{
        {QStringLiteral("form"), QStringLiteral("job")},
        {QStringLiteral("form"), QStringLiteral("form_demo")}};
    QStringList mutual;
    for (const auto& [edge, example] : edges) {
        const auto back = edges.find(std::pair{edge.second, edge.first});
        if (edge.first < edge.second && back != edges.end() && !knownPairs.contains(edge)) {
            mutual << example + QStringLiteral(" and ") + back->second;
        }
    }
    EXPECT_TRUE(mutual.isEmpty()) << mutual.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace tarnwell
