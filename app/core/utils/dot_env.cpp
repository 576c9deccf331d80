/*
 * Reads key=value text into a hash in one pass from top to bottom, so a reference sees only the
 * keys of the lines above it. Each line loses its comment and is split at its first equals sign;
 * the quotes around the value then decide which escapes and references apply. Loading a file
 * checks it before its text replaces the held values as a whole, so a load that throws for a
 * missing or empty file leaves the earlier values in place.
 */
#include "dot_env.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "core/error/exception.h"

namespace tarnwell {

namespace {

// A comment runs from a number sign to the end of the line, unless a quote follows it.
QString withoutComment(const QString& line) {
    // Each number sign is tried in turn. In a="x # y" # note the first has a quote after it and is
    // passed over, and the line is cut at the second.
    for (qsizetype at = line.indexOf(QLatin1Char('#')); at >= 0;
         at = line.indexOf(QLatin1Char('#'), at + 1)) {
        const QString rest = line.mid(at + 1);
        if (!rest.contains(QLatin1Char('\'')) && !rest.contains(QLatin1Char('"'))) {
            return line.left(at);
        }
    }
    return line;
}

QString keyOf(const QString& text) {
    // Only the word itself: a key such as exported_at keeps its name.
    static const QRegularExpression exportWord(QStringLiteral(R"(^\s*export\s)"));
    QString key = text;
    key.remove(exportWord);
    return key.trimmed();
}

// The length check matters for a lone quote mark, which both starts and ends the text but encloses
// nothing.
bool isQuotedWith(const QString& value, QChar quote) {
    return value.size() >= 2 && value.startsWith(quote) && value.endsWith(quote);
}

// $name and ${name} take the value of an earlier key; \$ keeps the reference as written.
QString interpolate(const QString& value, const QHash<QString, QString>& earlier) {
    // Group 1 is the backslash, group 2 a name in braces and group 3 a bare name.
    static const QRegularExpression reference(
        QStringLiteral(R"((\\)?\$(?:\{([A-Za-z_][A-Za-z0-9_]*)\}|([A-Za-z_][A-Za-z0-9_]*)))"));
    QString result;
    qsizetype last = 0;
    for (auto match = reference.globalMatch(value); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        result += value.mid(last, found.capturedStart() - last);
        if (found.capturedLength(1) > 0) {
            // Drops only the backslash, so \$name comes out as $name.
            result += found.captured(0).mid(1);
        } else {
            const QString name =
                found.capturedLength(2) > 0 ? found.captured(2) : found.captured(3);
            // A name not set earlier gives an empty text, so its reference disappears.
            result += earlier.value(name);
        }
        last = found.capturedEnd();
    }
    return result + value.mid(last);
}

// Single quotes keep references as written and undo only \'. Double quotes undo \" and \n and fill
// in references; without quotes references are filled in but \n stays as two characters.
QString valueOf(const QString& text, const QHash<QString, QString>& earlier) {
    const QString value = text.trimmed();
    if (isQuotedWith(value, QLatin1Char('\''))) {
        QString inner = value.mid(1, value.size() - 2);
        return inner.replace(QStringLiteral("\\'"), QStringLiteral("'"));
    }
    if (isQuotedWith(value, QLatin1Char('"'))) {
        QString inner = value.mid(1, value.size() - 2);
        inner.replace(QStringLiteral("\\\""), QStringLiteral("\""));
        inner.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        // References come after the escapes, so text taken from an earlier value is not unescaped
        // again.
        return interpolate(inner, earlier);
    }
    // A number sign can still be here when a quote follows it: b # it's passes withoutComment()
    // whole and is cut to b at this point.
    const qsizetype comment = value.indexOf(QLatin1Char('#'));
    return interpolate((comment >= 0 ? value.left(comment) : value).trimmed(), earlier);
}

}  // namespace

QHash<QString, QString> DotEnv::parse(const QString& text) {
    QHash<QString, QString> values;
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = withoutComment(rawLine);
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.trimmed().isEmpty() || equals < 0) {
            continue;
        }
        const QString key = keyOf(line.left(equals));
        if (key.isEmpty() || values.contains(key)) {
            continue;
        }
        // The hash filled so far is passed in: after base=/a, the line path=$base/b stores /a/b.
        values.insert(key, valueOf(line.mid(equals + 1), values));
    }
    return values;
}

DotEnv& DotEnv::instance() {
    static DotEnv environment;
    return environment;
}

void DotEnv::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Exception(QStringLiteral("The environment file %1 is missing").arg(path));
    }
    const QString text = QString::fromUtf8(file.readAll());
    if (text.trimmed().isEmpty()) {
        throw Exception(QStringLiteral("The environment file %1 is empty").arg(path));
    }
    loadFromText(text);
}

void DotEnv::loadFromText(const QString& text) {
    values_ = parse(text);
    loaded_ = true;
}

std::optional<QString> DotEnv::value(const QString& key) const {
    auto found = values_.constFind(key);
    return found == values_.constEnd() ? std::nullopt : std::optional<QString>(*found);
}

}  // namespace tarnwell
