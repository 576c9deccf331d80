#pragma once

#include <QColor>
#include <QWidget>

#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_state.h"

namespace tarnwell {

// The run's progress as a bar filled to it: red once a failure is detected, teal otherwise.
class DataSynchronisationProgressBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 10;

    explicit DataSynchronisationProgressBar(QWidget* parent = nullptr);

    void refresh(const DataSynchronisationManagementState& state);
    // Filled to the progress, red when a failure was detected.
    void showProgress(double progress, bool failureDetected);
    double progress() const { return progress_; }
    const QColor& fillColour() const { return fill_; }

    QSize sizeHint() const override { return {320, kHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double progress_ = 0;
    QColor fill_;
};

}  // namespace tarnwell
