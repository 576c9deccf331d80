#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "features/data_synchronisation_management/domain/synchronisation_result.h"

class QGridLayout;

namespace tarnwell {

// The job counts of a synchronisation's summary: one row per count, label on the left and the
// number on the right, or one text across. Hidden while it has no rows.
class SynchronisationSummaryRows : public QWidget {
    Q_OBJECT
public:
    explicit SynchronisationSummaryRows(QWidget* parent = nullptr);

    // Each row "label|number", or one text (which may hold "|" but not end in "|" and a
    // number).
    void showRows(const QStringList& rows);
    QStringList shownRows() const { return shown_; }

    static QString row(const QString& label, int number);
    // The first result that holds job download counts, or null.
    static const JobDownloadResult* firstJobDownloadResult(
        const std::vector<SynchronisationResult>& results);
    static const JobUploadResult* firstJobUploadResult(
        const std::vector<SynchronisationResult>& results);

private:
    QGridLayout* grid_;
    QStringList shown_;
};

}  // namespace tarnwell
