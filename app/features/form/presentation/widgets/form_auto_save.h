#pragma once

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>

namespace tarnwell {

class FormActionCubit;

// The automatic save of a job's open forms, when its page is left or the application pauses.
// One job's forms are saved by one save at a time: a call while one runs waits for that one and
// gives its result, so pages that go at once (a rotation, a close) never save the same answers
// twice. A failed save, or a failed check for changes, shows the save-failed notice with its
// reason, once: the page's "Save" leaves the failures of these saves to them.
class FormAutoSave {
public:
    static inline const QString kSaveFailedNotice = QStringLiteral("Form save failed");
    static constexpr std::chrono::milliseconds kNoticeDuration{1000};
    // Long enough to read the reason.
    static constexpr std::chrono::milliseconds kNoticeWithReasonDuration{4000};

    // True when nothing changed or the save worked; false, with the notice over the home
    // screen, when it failed. Throws what the check for changes throws, after the notice.
    [[nodiscard]] static QCoro::Task<bool> saveChangedForms(std::int64_t jobId,
                                                            std::int64_t formId);
    // As saveChangedForms when every part of the job is open, and nothing when one is not:
    // called before the job's forms are opened anew, whose new engines would drop what was
    // typed into the open ones. Never throws.
    [[nodiscard]] static QCoro::Task<void> saveOpenForms(std::int64_t jobId, std::int64_t formId);
    // Whether an automatic save of the job's forms runs now.
    static bool isSaving(std::int64_t jobId);
    // The notice "Form save failed" at the bottom of the home screen, followed by the reason
    // when there is one: "Form save failed: disk full".
    static void showSaveFailedNotice(const QString& reason = {});
    static QString saveFailedNoticeText(const QString& reason);

private:
    [[nodiscard]] static QCoro::Task<bool> checkAndSave(std::int64_t jobId, std::int64_t formId);
    [[nodiscard]] static QCoro::Task<bool> checkForChanges(
        std::shared_ptr<FormActionCubit> formActions, std::int64_t jobId);
};

}  // namespace tarnwell
