#pragma once

#include <QWidget>

#include "features/data_synchronisation_management/domain/synchronisation_failure_details_model.h"

namespace tarnwell {

class PlainTextParagraph;

// One failure entry of the failure pages: its message over its detail, both as the task reported
// them and as plain text, wrapping to the width they get.
class SynchronisationFailureDetailDisplayWidget : public QWidget {
    Q_OBJECT
public:
    explicit SynchronisationFailureDetailDisplayWidget(
        const SynchronisationFailureDetailsModel& failure, QWidget* parent = nullptr);

    PlainTextParagraph* message() const { return message_; }
    PlainTextParagraph* detail() const { return detail_; }

private:
    PlainTextParagraph* message_;
    PlainTextParagraph* detail_;
};

}  // namespace tarnwell
