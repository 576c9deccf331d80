#pragma once

#include <QString>

class QWidget;

namespace tarnwell {

class ExpandController;

// The toggles of a booking's box: collapsed, one line of the booking's date and its surveys with
// a down chevron; expanded, the up chevron beside the first row.
class JobResourceBookingBoxHeader {
public:
    static constexpr int kGap = 8;

    // The date is left out when empty; it is red when the booking is overdue.
    static QWidget* buildCollapsed(const QWidget* context, ExpandController* box,
                                   const QString& dateText, const QString& surveyText,
                                   bool isOverdue);
    static QWidget* buildExpanded(ExpandController* box);
};

}  // namespace tarnwell
