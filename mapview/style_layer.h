#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

#include "mapview/style_expression.h"

namespace tarnwell::mapview {

// One layer of a version 8 style in the subset the map draws: background, fill, line and
// symbol layers with their zoom range, visibility, filter and the paint and layout properties
// it knows. A property whose value does not compile takes its default.
class StyleLayer {
public:
    enum class Type { background, fill, line, symbol };
    using Json = nlohmann::ordered_json;

    // The layer, or none for another type or a layer that is not an object. Problems with its
    // values are told in one line through `log`.
    static std::optional<StyleLayer> read(const Json& layer,
                                          const std::function<void(const QString&)>& log);

    const QString& id() const { return id_; }
    Type type() const { return type_; }
    const QString& source() const { return source_; }
    const QString& sourceLayer() const { return sourceLayer_; }
    bool isVisible() const { return visible_; }
    // Drawn from minzoom up to, not including, maxzoom.
    bool showsAt(double zoom) const { return visible_ && zoom >= minZoom_ && zoom < maxZoom_; }
    // Whether the feature passes the layer's filter (every feature when it has none).
    bool accepts(const StyleEvaluationContext& context) const;

    // The property's value for a feature at a zoom; the fallback when the layer does not set it
    // or its value has the wrong type.
    Json value(const QString& name, const StyleEvaluationContext& context) const;
    double number(const QString& name, const StyleEvaluationContext& context,
                  double fallback) const;
    QColor color(const QString& name, const StyleEvaluationContext& context,
                 const QColor& fallback) const;
    QString text(const QString& name, const StyleEvaluationContext& context,
                 const QString& fallback = {}) const;
    QStringList texts(const QString& name, const StyleEvaluationContext& context) const;
    QList<double> numbers(const QString& name, const StyleEvaluationContext& context) const;
    // The text of "text-field", with "{name}" tokens replaced by the feature's properties.
    QString label(const StyleEvaluationContext& context) const;

private:
    QString id_;
    Type type_ = Type::background;
    QString source_;
    QString sourceLayer_;
    double minZoom_ = 0.0;
    double maxZoom_ = 1000.0;
    bool visible_ = true;
    std::optional<StyleExpression> filter_;
    QHash<QString, StyleExpression> properties_;  // paint and layout together, by name
};

}  // namespace tarnwell::mapview
