#pragma once

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <cstdint>

namespace tarnwell {

// The automatic save of a job's open forms, when its page is left or the application pauses.
// One job's forms are saved by one save at a time: a call while one runs waits for that one and
// gives its result, so pages that go at once (a rotation, a close) never save the same answers
// twice.
class FormAutoSave {
public:
    static inline const QString kSaveFailedNotice = QStringLiteral("Form save failed");
    static constexpr std::chrono::milliseconds kNoticeDuration{1000};

    // True when nothing changed or the save worked; false, with the brief notice over the home
    // screen, when it failed. Throws what the check for changes throws.
    [[nodiscard]] static QCoro::Task<bool> saveChangedForms(std::int64_t jobId,
                                                            std::int64_t formId);
    static bool isSaving(std::int64_t jobId);
    // The brief notice "Form save failed" at the bottom of the home screen.
    static void showSaveFailedNotice();

private:
    [[nodiscard]] static QCoro::Task<bool> checkAndSave(std::int64_t jobId, std::int64_t formId);
};

}  // namespace tarnwell
