/*
 * Holds the settings of one time question, filled in the constructor and handed out through const
 * getters. There are no setters, so a model keeps its values for as long as it lives.
 */
#pragma once

#include "quillmere/src/core/time_of_day.h"
#include "quillmere/src/element_widgets/input_question/input_question_property.h"
#include "quillmere/src/models/property_entries/time_picker_entry_mode.h"

namespace quillmere {

// "time_question": a time of day, optionally between minTime and maxTime, shown with
// timeFormat.
class TimeProperty final : public InputQuestionProperty {
public:
    TimeProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    const std::optional<TimeOfDay>& minTime() const { return minTime_; }
    const std::optional<TimeOfDay>& maxTime() const { return maxTime_; }
    const std::optional<QString>& timeFormat() const { return timeFormat_; }
    TimePickerEntryMode timeEntryMode() const { return timeEntryMode_; }

private:
    // Each limit stands alone: either may be empty while the other is set.
    std::optional<TimeOfDay> minTime_;
    std::optional<TimeOfDay> maxTime_;
    std::optional<QString> timeFormat_;
    // Not optional, as the map must hold a mode; the factory's entry has dial as its default.
    TimePickerEntryMode timeEntryMode_;
};

}  // namespace quillmere
