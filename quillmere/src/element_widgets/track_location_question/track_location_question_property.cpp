/*
 * Supplies the type key of the location question; the rest is inherited.
 */
#include "quillmere/src/element_widgets/track_location_question/track_location_question_property.h"

namespace quillmere {

QString TrackLocationQuestionProperty::typeName() const {
    return QStringLiteral("location_question");
}

}  // namespace quillmere
