/*
 * Keeps one set of colours for the whole process, which the getters return by value and
 * setFromTheme overwrites.
 */
#include "quillmere/src/element_widgets/map_question/map_question_colors.h"

#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

namespace {

struct MapQuestionColorValues {
    QColor border = MapQuestionColors::kInitialBorderColor;
    QColor firstPoint = MapQuestionColors::kInitialFirstPointColor;
    QColor point = MapQuestionColors::kInitialPointColor;
};

MapQuestionColorValues& mapQuestionColorValues() {
    // Built from the initial colours on the first call and the same object after that, so the
    // getters see what setFromTheme wrote.
    static MapQuestionColorValues values;
    return values;
}

}  // namespace

QColor MapQuestionColors::borderColor() {
    return mapQuestionColorValues().border;
}

QColor MapQuestionColors::firstPointColor() {
    return mapQuestionColorValues().firstPoint;
}

QColor MapQuestionColors::pointColor() {
    return mapQuestionColorValues().point;
}

void MapQuestionColors::setFromTheme(const EngineTheme& theme) {
    MapQuestionColorValues& values = mapQuestionColorValues();
    // Without a focused border in the theme the previous one stays, which may come from an earlier
    // theme; the other two are replaced each time.
    if (theme.focusedInputBorder) {
        values.border = *theme.focusedInputBorder;
    }
    values.firstPoint = theme.colorScheme.primary;
    values.point = theme.colorScheme.primaryDark;
}

void MapQuestionColors::reset() {
    mapQuestionColorValues() = MapQuestionColorValues();
}

}  // namespace quillmere
