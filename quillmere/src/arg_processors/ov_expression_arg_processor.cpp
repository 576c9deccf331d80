#include "quillmere/src/arg_processors/ov_expression_arg_processor.h"

#include <QRegularExpression>
#include <utility>
#include <vector>

#include "quillmere/src/arg_processors/language/evaluation_error.h"
#include "quillmere/src/arg_processors/language/expression_limits.h"
#include "quillmere/src/arg_processors/language/expression_parser.h"
#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/arg_processors/language/ov_args_expression_evaluator.h"
#include "quillmere/src/arg_processors/language/parse_error.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

namespace {

using Span = std::pair<qsizetype, qsizetype>;

// The blanks that may stand around an expression: tab, line feed, vertical tab, form feed,
// carriage return and space.
bool isBlankAroundExpression(QChar c) {
    const char16_t unit = c.unicode();
    return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}

// A match never starts inside a name, so a long name is read once rather than once from each of
// its characters; where a match can start is otherwise the same.
const QRegularExpression& repeaterPathPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\w\-])(?:[\w\-_]+\[\d+\]\.[\w\-_]+(?:\[\d+\]\.[\w\-_]+)*)+)"));
    return pattern;
}

const QRegularExpression& hyphenatedIdPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"((?<!\w)\w+-\d+\w+)"));
    return pattern;
}

QString expressionTooLong() {
    return QStringLiteral("Expression longer than %1 characters")
        .arg(ExpressionLimits::kMaxExpressionLength);
}

bool inside(const std::vector<Span>& spans, qsizetype position) {
    for (const auto& [begin, end] : spans) {
        if (position >= begin && position < end) {
            return true;
        }
    }
    return false;
}

// Wraps every match in a read of OPTIONVALUE, except one right after a quote or inside a span
// to leave alone; gives the spans of the calls it wrote.
QString replaceNotTranslated(const QString& text, const QRegularExpression& pattern,
                             const std::vector<Span>& leaveAlone, std::vector<Span>& written) {
    QString result;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const qsizetype start = match.capturedStart();
        result += QStringView(text).mid(copied, start - copied);
        const bool quoted = start > 0 && text[start - 1] == QLatin1Char('\'');
        if (quoted || inside(leaveAlone, start)) {
            result += match.captured();
        } else {
            const qsizetype begin = result.size();
            result += QStringLiteral("OPTIONVALUE('") + match.captured() + QStringLiteral("')");
            written.emplace_back(begin, result.size());
        }
        copied = match.capturedEnd();
    }
    result += QStringView(text).mid(copied);
    return result;
}

// Beyond the first level, running out of depth must end the outermost evaluation: swallowed
// at each level, it would let every level start again.
bool isOutermost() {
    return OvArgsExpressionEvaluator::depth() == 0;
}

}  // namespace

bool OvExpressionArgProcessor::support(const Value& value) const {
    return expressionOf(value).has_value();
}

// What ^\$\{\s*(.*?)\s*\}\z captures, read in one pass: that pattern takes time growing with
// the square of a long run of blanks. The expression itself holds no line feed.
std::optional<QString> OvExpressionArgProcessor::expressionOf(const Value& value) {
    const QString* text = ExpressionValues::plainText(value);
    if (!text || text->size() < 3 || !text->startsWith(QLatin1String("${"))
        || !text->endsWith(QLatin1Char('}'))) {
        return std::nullopt;
    }
    QStringView expression = QStringView(*text).sliced(2, text->size() - 3);
    while (!expression.isEmpty() && isBlankAroundExpression(expression.front())) {
        expression = expression.sliced(1);
    }
    while (!expression.isEmpty() && isBlankAroundExpression(expression.back())) {
        expression.chop(1);
    }
    if (expression.contains(QLatin1Char('\n'))) {
        return std::nullopt;
    }
    return expression.toString();
}

ProcessedArg OvExpressionArgProcessor::process(
    OvJsonWidgetRegistry& registry, const Value& value,
    const std::optional<ListenVariables>& listenVariables) const {
    const bool collect = !listenVariables;
    ListenVariables given = listenVariables.value_or(ListenVariables());
    const QString expression = expressionOf(value).value_or(QString());
    if (const QString* text = ExpressionValues::plainText(value);
        text && text->size() > ExpressionLimits::kMaxExpressionLength) {
        if (engineRules_) {
            addException(expression, expressionTooLong(), registry);
            return {Value(), std::move(given)};
        }
        return {value, std::move(given)};
    }
    std::optional<ParsedExpression> parsed;
    try {
        parsed =
            ExpressionParser::parse(engineRules_ ? translateExpression(expression) : expression);
    } catch (const ParseError&) {
        return {value, std::move(given)};
    }
    const bool outermost = isOutermost();
    OvArgsExpressionEvaluator evaluator(registry, collect);
    Value result;
    try {
        result = evaluator.evaluate(*parsed);
        if (engineRules_) {
            addEvaluatedToNull(expression, result, registry);
        }
    } catch (const EvaluationDepthExceeded& failure) {
        if (!outermost) {
            throw;
        }
        if (!engineRules_) {
            return {value, std::move(given)};
        }
        addException(expression, QString::fromUtf8(failure.what()), registry);
    } catch (const std::exception& failure) {
        // Misuse is recorded like data that cannot be read: nothing reaches the event loop.
        if (!engineRules_) {
            return {value, std::move(given)};
        }
        addException(expression, QString::fromUtf8(failure.what()), registry);
    }
    return {std::move(result), collect ? evaluator.listenVariables() : std::move(given)};
}

QString OvExpressionArgProcessor::translateExpression(const QString& text) {
    std::vector<Span> paths;
    const QString withPaths = replaceNotTranslated(text, repeaterPathPattern(), {}, paths);
    // A hyphenated field name of a path is left inside the call the first rewrite wrote.
    std::vector<Span> unused;
    return replaceNotTranslated(withPaths, hyphenatedIdPattern(), paths, unused);
}

void OvExpressionArgProcessor::addException(const QString& expression, const QString& failure,
                                            OvJsonWidgetRegistry& registry) {
    registry.addEvaluationException({expression, failure});
}

void OvExpressionArgProcessor::addEvaluatedToNull(const QString& expression, const Value& value,
                                                  OvJsonWidgetRegistry& registry) {
    if (value.isNull()) {
        registry.addEvaluatedToNull(expression);
    }
}

}  // namespace quillmere
