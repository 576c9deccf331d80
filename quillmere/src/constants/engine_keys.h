#pragma once

#include <QString>

namespace quillmere {

// Value-store keys of the engine's own objects, and markers of the key grammar.
struct EngineKeys {
    static inline const QString engineObjectMarker = QStringLiteral("~#");
    static inline const QString filePathManager = QStringLiteral("~#filePathManager");
    static inline const QString localLookup = QStringLiteral("~#localLookup");
    static inline const QString jobId = QStringLiteral("~#jobId");
    static inline const QString formAnalyticsService = QStringLiteral("~#formAnalyticsService");
    static inline const QString appMode = QStringLiteral("~#appMode");
    static inline const QString evaluationException = QStringLiteral("~#evaluationException");
    static inline const QString evaluatedToNull = QStringLiteral("~#evaluatedToNull");
    static inline const QString formState = QStringLiteral("~#formState");
    static inline const QString formCompleted = QStringLiteral("Form~!Completed");
    static inline const QString formCompletedOriginator = QStringLiteral("Form");
    static inline const QString formValidation = QStringLiteral("form_validation");
    // Stored under a key, it reads as no value.
    static inline const QString clearedMarker = QStringLiteral("<null>");
};

}  // namespace quillmere
