/*
 * Turns one layer object of a style into compiled expressions once, then answers later questions
 * by evaluating them for a zoom and a feature. Reading fills in a default-built layer, and a
 * filter or property that does not compile is noted for the log instead of ending the read.
 * Afterwards value() does the lookup and the evaluation, and the typed getters and label() check
 * the JSON type of its result. Null therefore stands both for a property that is not set and for
 * one that has no value here.
 */
#include "mapview/style_layer.h"

#include <QRegularExpression>

#include "mapview/style_color.h"

namespace tarnwell::mapview {
namespace {

using Json = StyleLayer::Json;

// The paint and layout properties the map draws, by layer type.
const QHash<QString, StyleLayer::Type>& layerTypes() {
    static const QHash<QString, StyleLayer::Type> kTypes{
        {QStringLiteral("background"), StyleLayer::Type::background},
        {QStringLiteral("fill"), StyleLayer::Type::fill},
        {QStringLiteral("line"), StyleLayer::Type::line},
        {QStringLiteral("symbol"), StyleLayer::Type::symbol},
    };
    return kTypes;
}

// A missing or non-string value becomes an empty string, so a layer without a "type" fails the
// lookup in read(), while one without an "id" is kept with an empty id.
QString stringOf(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

}  // namespace

std::optional<StyleLayer> StyleLayer::read(const Json& layer,
                                           const std::function<void(const QString&)>& log) {
    if (!layer.is_object()) {
        return std::nullopt;
    }
    // The iterator is compared with end() of a second call, which works because layerTypes()
    // returns a reference to its one static table and not a copy.
    const auto type = layerTypes().find(stringOf(layer.value("type", Json())));
    if (type == layerTypes().end()) {
        return std::nullopt;
    }
    StyleLayer read;
    read.id_ = stringOf(layer.value("id", Json()));
    read.type_ = *type;
    read.source_ = stringOf(layer.value("source", Json()));
    read.sourceLayer_ = stringOf(layer.value("source-layer", Json()));
    const Json minZoom = layer.value("minzoom", Json());
    const Json maxZoom = layer.value("maxzoom", Json());
    // A bound that is absent or not a number keeps the member's default, so "minzoom": 5 alone
    // gives the range 5 to 1000.
    read.minZoom_ = minZoom.is_number() ? minZoom.get<double>() : read.minZoom_;
    read.maxZoom_ = maxZoom.is_number() ? maxZoom.get<double>() : read.maxZoom_;
    QStringList problems;
    if (layer.contains("filter")) {
        QString error;
        read.filter_ = StyleExpression::compileFilter(layer.at("filter"), &error);
        if (!read.filter_) {
            problems.append(QStringLiteral("filter (%1)").arg(error));
            // A filter that cannot be read shows nothing rather than everything.
            read.filter_ = StyleExpression::compile(Json(false));
        }
    }
    // Both groups land in one hash with layout read first, so a name that compiles in both keeps
    // its paint value.
    for (const char* group : {"layout", "paint"}) {
        const Json properties = layer.value(group, Json::object());
        if (!properties.is_object()) {
            continue;
        }
        for (const auto& [name, value] : properties.items()) {
            // Visibility is compared as a plain value in either group and is not compiled: "none"
            // hides the layer, and anything else, an expression included, shows it.
            if (name == "visibility") {
                read.visible_ = value != "none";
                continue;
            }
            QString error;
            std::optional<StyleExpression> compiled = StyleExpression::compile(value, &error);
            if (compiled) {
                read.properties_.insert(QString::fromStdString(name), std::move(*compiled));
            } else {
                // Nothing is stored at this point; for a name without an entry value() gives null,
                // and number(), color() and text() then return their caller's fallback.
                problems.append(QStringLiteral("%1 (%2)").arg(QString::fromStdString(name), error));
            }
        }
    }
    if (!problems.isEmpty() && log) {
        log(QStringLiteral("style layer %1: defaults taken for %2")
                .arg(read.id_, problems.join(QStringLiteral(", "))));
    }
    return read;
}

bool StyleLayer::accepts(const StyleEvaluationContext& context) const {
    return !filter_ || filter_->passes(context);
}

Json StyleLayer::value(const QString& name, const StyleEvaluationContext& context) const {
    const auto found = properties_.find(name);
    return found == properties_.end() ? Json() : found->evaluate(context);
}

double StyleLayer::number(const QString& name, const StyleEvaluationContext& context,
                          double fallback) const {
    const Json result = value(name, context);
    return result.is_number() ? result.get<double>() : fallback;
}

QColor StyleLayer::color(const QString& name, const StyleEvaluationContext& context,
                         const QColor& fallback) const {
    const Json result = value(name, context);
    if (!result.is_string()) {
        return fallback;
    }
    // A string that does not parse as a color ends in the fallback just as a wrong type does.
    return StyleColor::parse(stringOf(result)).value_or(fallback);
}

QString StyleLayer::text(const QString& name, const StyleEvaluationContext& context,
                         const QString& fallback) const {
    const Json result = value(name, context);
    return result.is_string() ? stringOf(result) : fallback;
}

QStringList StyleLayer::texts(const QString& name, const StyleEvaluationContext& context) const {
    QStringList result;
    const Json values = value(name, context);
    // A lone string gives an empty list, not a list of one, and entries of other types are
    // dropped.
    if (values.is_array()) {
        for (const Json& entry : values) {
            if (entry.is_string()) {
                result.append(stringOf(entry));
            }
        }
    }
    return result;
}

QList<double> StyleLayer::numbers(const QString& name,
                                  const StyleEvaluationContext& context) const {
    QList<double> result;
    const Json values = value(name, context);
    // Dropped entries leave no gap: [2, "a", 4] gives the two numbers 2 and 4, so an index into
    // the result need not match the index in the style.
    if (values.is_array()) {
        for (const Json& entry : values) {
            if (entry.is_number()) {
                result.append(entry.get<double>());
            }
        }
    }
    return result;
}

QString StyleLayer::label(const StyleEvaluationContext& context) const {
    static const QRegularExpression kToken(QStringLiteral("\\{([^}]+)\\}"));
    const Json field = value(QStringLiteral("text-field"), context);
    if (field.is_number()) {
        // Fifteen significant digits keep a whole number such as 1234567 as written, where the
        // default of six would give 1.23457e+06.
        return QString::number(field.get<double>(), 'g', 15);
    }
    QString label = stringOf(field);
    if (context.feature == nullptr || !label.contains(QLatin1Char('{'))) {
        return label;
    }
    // Property values go straight to `out` and are not scanned again, so braces inside a value
    // stay as they are. With name "Main" and no ref, "{name} ({ref})" becomes "Main ()".
    QString out;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& token : kToken.globalMatch(label)) {
        out += label.mid(at, token.capturedStart() - at);
        const auto property = context.feature->properties.find(token.captured(1).toStdString());
        if (property != context.feature->properties.end()) {
            out += property->is_string() ? stringOf(*property)
                                         : QString::fromStdString(property->dump());
        }
        // Moved past the token even when the property is missing, which is what drops the token
        // from the output.
        at = token.capturedEnd();
    }
    return out + label.mid(at);
}

}  // namespace tarnwell::mapview
