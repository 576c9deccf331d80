/*
 * Shows one job as a card and turns a click on it into a change of the list's selection. The
 * constructor lays out the texts and badges from the job and reads from the given list state
 * whether the card is highlighted. A left press and release on the card leads to
 * toggleSelection(), which tells the JobListCubit and leaves the highlight as it is. The new look
 * comes with the cards the list makes after the cubit's emission.
 */
#include "job_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "core/error/exception.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/utils/date_time_utils.h"
#include "core/utils/service_locator.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/job/presentation/cubit/job_list_state.h"
#include "job_card_list_view_model.h"
#include "job_lifecycle_status_render_widget.h"
#include "job_sync_status_render_widget.h"
#include "quillmere/src/core/date_pattern_format.h"

namespace tarnwell {

namespace {

const QColor kCardSelectedFill(0xFFFCFAFFu);
const QColor kCardSelectedBorder(0xFFBC93FFu);
const QColor kCardGrey(0xFF6C7488u);
constexpr int kCardAddressRightGap = 40;

// Makes a label without a parent; the layout it is added to gives it one. Plain text keeps any
// markup in a job's title, address or values from being interpreted.
QLabel* cardLabel(const QString& text, const TextStyle& style, const char* name) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    applyTextStyle(label, style);
    return label;
}

// Text of spaces alone counts as missing, just like no value.
bool hasCardText(const std::optional<QString>& text) {
    return text.has_value() && !text->trimmed().isEmpty();
}

}  // namespace

// highlighted_ is worked out from job_, as the parameter has been moved from by then. Members are
// initialised in the order they are declared, so job_ must stay declared before highlighted_.
JobCard::JobCard(JobModel job, const JobListState& state, int cornerRadius, QWidget* parent)
    : QWidget(parent),
      job_(std::move(job)),
      highlighted_(isSelectedIn(job_, state)),
      cornerRadius_(cornerRadius) {
    setObjectName(QStringLiteral("JobCard"));
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    const int inset = 16 + kBorderWidth;
    layout->setContentsMargins(inset, inset - 4, inset, inset - 4);
    layout->setSpacing(4);
    addScheduleLine(layout);
    addTitleRow(layout);
    addAddressRow(layout);
    addDisplayLines(layout);
    // A press anywhere on the card is the card's: its texts and badges take none themselves.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

// Returns nothing when the date is blank or when reading or formatting it throws an Exception, and
// the card then has no schedule line. A blank time is no failure: the day is shown alone.
std::optional<QString> JobCard::generateScheduleDateTime(const JobModel& job) {
    if (!hasCardText(job.scheduledDate)) {
        return std::nullopt;
    }
    const std::optional<QString> time =
        hasCardText(job.scheduledTime) ? job.scheduledTime : std::nullopt;
    try {
        if (!time) {
            // The day given is the day shown, in every time zone.
            static const quillmere::DatePatternFormat dayOnly(QStringLiteral("dd/MM/yyyy"));
            return dayOnly.format(DateTimeUtils::fromUTCDateString(*job.scheduledDate));
        }
        static const quillmere::DatePatternFormat dayAndTime(QStringLiteral("dd/MM/yyyy|jm"));
        return dayAndTime.format(DateTimeUtils::fromDateTimeString(*job.scheduledDate, time));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

bool JobCard::isSelectedIn(const JobModel& job, const JobListState& state) {
    return state.selectedJob() == job.id;
}

void JobCard::addScheduleLine(QVBoxLayout* layout) {
    const std::optional<QString> scheduled = generateScheduleDateTime(job_);
    if (scheduled) {
        layout->addWidget(
            cardLabel(*scheduled, FigmaTextTheme::BodyMediumS().withColor(kCardGrey), "schedule"));
    }
}

void JobCard::addTitleRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout();
    row->setSpacing(8);
    // The title takes the spare width and wraps, while the badge keeps its own width. Both are
    // held at the top, so the badge stays level with the title's first line.
    row->addWidget(cardLabel(job_.title, FigmaTextTheme::TitleM(), "title"), 1, Qt::AlignTop);
    row->addWidget(new JobLifecycleStatusRenderWidget(job_.lifecycleStatus), 0, Qt::AlignTop);
    layout->addLayout(row);
}

void JobCard::addAddressRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    const QString address = hasCardText(job_.address) ? *job_.address : kNoAddress;
    QLabel* label = cardLabel(address, FigmaTextTheme::BodyRegularM(), "address");
    label->setContentsMargins(0, 0, kCardAddressRightGap, 0);
    row->addWidget(label, 1);
    // Only a finished job waits for upload; without a completion time no badge shows.
    if (job_.completedOn) {
        row->addWidget(new JobSyncStatusRenderWidget(job_.syncStatus), 0, Qt::AlignVCenter);
    }
    layout->addLayout(row);
    // Independent of the completion time, so this line can show on a card without the sync badge.
    if (job_.filesWaitingForUpload) {
        layout->addWidget(cardLabel(
            kFilesWaiting, FigmaTextTheme::BodyMediumS().withColor(kCardGrey), "filesWaiting"));
    }
}

void JobCard::addDisplayLines(QVBoxLayout* layout) {
    const std::vector<JobCardListViewModel> lines =
        JobCardListViewModel::fromCardTemplate(job_.jobCardTemplate);
    // Leaving here also avoids the extra spacing of 8, which would otherwise widen the card's
    // bottom margin.
    if (lines.empty()) {
        return;
    }
    layout->addSpacing(8);
    for (const JobCardListViewModel& line : lines) {
        auto* row = new QHBoxLayout();
        row->setSpacing(8);
        QLabel* label = cardLabel(line.label + QStringLiteral(":   "),
                                  FigmaTextTheme::BodyMediumM(), "lineLabel");
        // cardLabel() turns wrapping on; here the label stays on one line and the value beside it
        // wraps in the width left.
        label->setWordWrap(false);
        row->addWidget(label, 0, Qt::AlignTop);
        row->addWidget(cardLabel(line.value, FigmaTextTheme::BodyRegularM(), "lineValue"), 1,
                       Qt::AlignTop);
        layout->addLayout(row);
    }
}

void JobCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    shape.addRoundedRect(area, cornerRadius_, cornerRadius_);
    painter.fillPath(shape, highlighted_ ? kCardSelectedFill : QColor(Qt::white));
    if (highlighted_) {
        // The stroke lies half on each side of its path, so the path moves in by half the width to
        // keep the whole border inside the card.
        const double half = kBorderWidth / 2.0;
        QPainterPath border;
        border.addRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), cornerRadius_,
                              cornerRadius_);
        painter.setPen(QPen(kCardSelectedBorder, kBorderWidth));
        painter.drawPath(border);
    }
}

void JobCard::mousePressEvent(QMouseEvent* event) {
    // Each press overwrites the flag, so pressing another button while the left one is held calls
    // off the tap.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void JobCard::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the card cancels the tap, so a press can be taken back by dragging away.
    const bool tapped = pressed_ && event->button() == Qt::LeftButton
                        && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (tapped) {
        toggleSelection();
    }
}

void JobCard::toggleSelection() {
    // Asking first makes the drawer optional: where no notifier is registered, only the selection
    // changes.
    if (sl().isRegistered<DrawerHeightNotifier>()) {
        sl().get<DrawerHeightNotifier>()->resetDrawerHeight();
    }
    // The list makes its cards anew on the emission, this one later than now.
    if (const std::shared_ptr<JobListCubit> cubit = JobListCubit::of(this)) {
        cubit->toggleJobCardSelection(job_.id);
    }
}

}  // namespace tarnwell
