#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "features/job/data/models/job_model.h"

class QVBoxLayout;

namespace tarnwell {

class JobListState;

// The entry of one job in the job list: its scheduled line, title and lifecycle badge, address
// and sync badge, the line that says its media still wait for upload, and the label-value
// lines of its card template. The job list state is read
// once, when the card is made; the list makes its cards anew at every state change. A tap
// toggles the job's selection on the job list state holder above the card.
class JobCard final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kNoAddress = QStringLiteral("No address found");
    static inline const QString kFilesWaiting = QStringLiteral("Files waiting for upload");
    static constexpr int kBorderWidth = 4;

    // Square corners for the phone list, a radius for the tablet groups.
    JobCard(JobModel job, const JobListState& state, int cornerRadius = 0,
            QWidget* parent = nullptr);

    const JobModel& job() const { return job_; }
    bool isHighlighted() const { return highlighted_; }

    // The scheduled line: the day alone when there is no time, else the day and the local time;
    // nothing without a scheduled date or when the date or time does not read.
    static std::optional<QString> generateScheduleDateTime(const JobModel& job);
    // Whether the state's selected job is this job.
    static bool isSelectedIn(const JobModel& job, const JobListState& state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void addScheduleLine(QVBoxLayout* layout);
    void addTitleRow(QVBoxLayout* layout);
    void addAddressRow(QVBoxLayout* layout);
    void addDisplayLines(QVBoxLayout* layout);
    void toggleSelection();

    JobModel job_;
    bool highlighted_;
    int cornerRadius_;
    bool pressed_ = false;
};

}  // namespace tarnwell
