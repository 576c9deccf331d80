/*
 * Writes a double as text: 3.0 first comes out as 3 and gets .0 appended, while 0.5 and 1e+30
 * already show a point or an exponent.
 */
#include "text_form.h"

#include <QLocale>
#include <cmath>

namespace tarnwell {

QString TextForm::of(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    }
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

}  // namespace tarnwell
