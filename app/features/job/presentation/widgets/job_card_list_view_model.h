#pragma once

#include <QString>
#include <vector>

namespace tarnwell {

// One label-value line of a job card, as the server's card template gives it.
struct JobCardListViewModel {
    QString label;
    QString value;

    // The lines of "Items"[0]."DisplayValues" of a card template, in order. A template that is
    // empty, not JSON or of another shape gives none, and so does an entry without a text
    // "Label" and "Value"; reading never fails.
    static std::vector<JobCardListViewModel> fromCardTemplate(const QString& jobCardTemplate);
};

}  // namespace tarnwell
