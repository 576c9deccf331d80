#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "quillmere/src/api/view_builder.h"
#include "quillmere/src/core/value_map.h"

namespace tarnwell {

// One opened job form part as the form screens receive it.
struct FormBuilderModel {
    // The answers as the engine decodes them.
    quillmere::ValueMap values;
    // The same answers read as plain JSON.
    quillmere::ValueMap rawData;
    // Keys of the adhoc forms that may be added as further parts; none for a form part.
    QStringList additionalPartKeys;
    // Shares the part's engine with the panel that shows it.
    quillmere::ViewBuilder builder;
    QString name;
    std::int64_t jobId = 0;
    std::int64_t formId = 0;
    // The key of the opened engines map.
    std::int64_t jobFormPartId = 0;
    bool isCompleted = false;
    bool isFormPart = false;
    bool isJobCompleted = false;

    // By every field but the view builder, which has no value to compare.
    bool operator==(const FormBuilderModel& other) const {
        return values == other.values && rawData == other.rawData
               && additionalPartKeys == other.additionalPartKeys && name == other.name
               && jobId == other.jobId && formId == other.formId
               && jobFormPartId == other.jobFormPartId && isCompleted == other.isCompleted
               && isFormPart == other.isFormPart && isJobCompleted == other.isJobCompleted;
    }
};

}  // namespace tarnwell
