#include "quillmere/src/custom_widgets/input_formatters.h"

namespace quillmere {

TextInputFormatter InputFormatters::allowing(const QString& characterClass) {
    const QRegularExpression allowed(characterClass);
    return [allowed](const QString&, const QString& after) {
        QString kept;
        kept.reserve(after.size());
        for (const QChar character : after) {
            if (allowed.match(QString(character)).hasMatch()) {
                kept.append(character);
            }
        }
        return kept;
    };
}

TextInputFormatter InputFormatters::lengthLimiting(int maxLength) {
    return [maxLength](const QString& before, const QString& after) {
        if (after.size() <= maxLength) {
            return after;
        }
        // A full field keeps its text rather than losing its end to a character typed inside.
        if (before.size() == maxLength) {
            return before;
        }
        return after.left(maxLength);
    };
}

}  // namespace quillmere
