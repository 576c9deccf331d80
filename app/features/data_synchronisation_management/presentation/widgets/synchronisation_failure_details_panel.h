#pragma once

#include <QScrollArea>
#include <vector>

#include "features/data_synchronisation_management/domain/synchronisation_failure_details_model.h"

namespace tarnwell {

// The details of a failed run: the summary given, then one entry per failure in the run's order.
// It is as tall as its content up to a share of the window's height, and scrolls beyond that.
class SynchronisationFailureDetailsPanel : public QScrollArea {
    Q_OBJECT
public:
    static constexpr double kWindowShare = 0.4;

    // The summary may be null.
    SynchronisationFailureDetailsPanel(
        QWidget* summary, const std::vector<SynchronisationFailureDetailsModel>& failures,
        QWidget* parent = nullptr);

    // The most it may take of the window's height now.
    int heightCap() const;
    QWidget* content() const { return widget(); }

    // The height it takes at the width: its content's, up to the cap.
    int heightAt(int width) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followContent();

    int shownHeight_ = -1;
};

}  // namespace tarnwell
