/*
 * Holds a slider's range, steps, decimal places and callback, read from the property map, and
 * writes them back as JSON. Unusable bounds stop construction.
 */
#include "quillmere/src/element_widgets/slider/slider_property.h"

#include <cmath>

namespace quillmere {

namespace {

// Reads a bound and rejects infinities and NaN. It runs in the constructor's initialiser list, so
// on a throw no SliderProperty comes into being. That lets SliderWidget compare the bounds without
// a finiteness check of its own; their order is not checked here.
double finiteBound(const PropertyMap& map, const QString& key) {
    const double bound = PropertyMapReader::required<double>(map, key);
    if (!std::isfinite(bound)) {
        throw PropertyModelError("The setting " + key.toStdString() + " is not a finite number");
    }
    return bound;
}

}  // namespace

SliderProperty::SliderProperty(const PropertyMap& map, ValueMap args)
    : InputQuestionProperty(map, std::move(args)),
      minAmount_(finiteBound(map, QStringLiteral("minAmount"))),
      maxAmount_(finiteBound(map, QStringLiteral("maxAmount"))),
      divisions_(PropertyMapReader::optional<qint64>(map, QStringLiteral("divisions"))),
      decimalPlaces_(PropertyMapReader::required<qint64>(map, QStringLiteral("decimalPlaces"))),
      onChanged_(PropertyMapReader::optional<ValueCallback>(map, QStringLiteral("onChanged"))) {
}

QString SliderProperty::typeName() const {
    return QStringLiteral("slider");
}

ValueMap SliderProperty::toJson() const {
    ValueMap json = InputQuestionProperty::toJson();
    json.insert(QStringLiteral("minAmount"), minAmount_);
    json.insert(QStringLiteral("maxAmount"), maxAmount_);
    // Absent divisions mean a continuous slider, so the key is omitted and no number stands for
    // that case.
    if (divisions_) {
        json.insert(QStringLiteral("divisions"), *divisions_);
    }
    json.insert(QStringLiteral("decimalPlaces"), decimalPlaces_);
    if (onChanged_) {
        json.insert(QStringLiteral("onChanged"), onChanged_->text());
    }
    return json;
}

}  // namespace quillmere
