/*
 * Draws a round button at a map's top-right corner and, while open, a card of layer rows under it.
 * Presses and taps both end in build(), which derives the list from the job's data and the filter
 * holder's choice, remakes the rows and then sizes the panel. A press flips the open flag first; a
 * tap on a row first hands a changed list to the filter holder, so the rows follow the holder's
 * state and not the tap itself.
 */
#include "features/job_location/presentation/widgets/job_location_layer_selection.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/analytics/screen_tracker.h"
#include "core/presentation/utils/log_event_in_background.h"
#include "features/job_location/presentation/cubit/job_location_map_filter_cubit.h"
#include "features/job_location/presentation/widgets/circular_icon_button.h"
#include "features/job_location/presentation/widgets/job_location_layer_row.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"

namespace tarnwell {

namespace {

constexpr int kLayerCardRadius = 12;
constexpr int kLayerCardPadding = 8;
constexpr int kLayerCardBorder = 1;

}  // namespace

JobLocationLayerSelection::JobLocationLayerSelection(
    JobLocationsModel jobLocations, std::shared_ptr<JobLocationMapFilterCubit> filter,
    std::shared_ptr<LocationCubit> locationCubit, QWidget* parent)
    : MapOverlay(parent),
      jobLocations_(std::move(jobLocations)),
      filter_(std::move(filter)),
      locationCubit_(std::move(locationCubit)),
      button_(new CircularIconButton(kIcon, kButtonSide, kIconSide, this)),
      card_(new QFrame(this)),
      scroll_(new QScrollArea(card_)),
      rowLayout_(nullptr) {
    setObjectName(QStringLiteral("jobLocationLayerSelection"));
    button_->setObjectName(QStringLiteral("jobLocationLayerButton"));
    button_->setAccessibleName(QStringLiteral("Location history"));
    connect(button_, &QAbstractButton::clicked, this, &JobLocationLayerSelection::toggleOpen);

    card_->setObjectName(QStringLiteral("jobLocationLayerCard"));
    // The selector names the card alone, so the scroll area and the rows inside do not take a
    // border and round corners of their own.
    card_->setStyleSheet(QStringLiteral("#jobLocationLayerCard { background: white; "
                                        "border: 1px solid #D9D9D9; border-radius: %1px; }")
                             .arg(kLayerCardRadius));
    auto* cardLayout = new QVBoxLayout(card_);
    // Inside the border, which the style sheet takes from the frame's contents.
    cardLayout->setContentsMargins(0, kLayerCardPadding, 0, kLayerCardPadding);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The card's white shows through; a style sheet here would give the area a frame again.
    scroll_->viewport()->setAutoFillBackground(false);
    auto* rowsView = new QWidget();
    rowLayout_ = new QVBoxLayout(rowsView);
    rowLayout_->setContentsMargins(0, 0, 0, 0);
    rowLayout_->setSpacing(0);
    // The stretch stays the last item and rows go in before it, so a few rows keep to the top
    // instead of spreading over the height.
    rowLayout_->addStretch(1);
    scroll_->setWidget(rowsView);
    // The area fills what it is given by default.
    rowsView->setAutoFillBackground(false);
    cardLayout->addWidget(scroll_);
    card_->hide();
    // Needs rowLayout_ and its stretch, so it comes last; it also gives the panel its first size.
    build();
}

QList<JobLocationLayerRow*> JobLocationLayerSelection::rowViews() const {
    QList<JobLocationLayerRow*> views;
    for (int index = 0; index < rowLayout_->count(); ++index) {
        // The stretch has no widget, so the cast gives null and it is left out.
        if (auto* row = qobject_cast<JobLocationLayerRow*>(rowLayout_->itemAt(index)->widget())) {
            views.push_back(row);
        }
    }
    return views;
}

void JobLocationLayerSelection::toggleOpen() {
    open_ = !open_;
    build();
}

void JobLocationLayerSelection::tapRow(const QString& layerName) {
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&layerName](const auto& shown) {
        return shown.layerName == layerName;
    });
    // A name that is not among the rows changes nothing. rows_ is filled while the card is closed
    // too, so this does not depend on the card being open.
    if (row == rows_.end()) {
        return;
    }
    // Decided on the row as it was before the tap. The iterator must not be used after build(),
    // which replaces the vector it points into.
    if (JobLocationLayerList::switchesDayOn(*row)) {
        ScreenTracker::overwriteCurrentScreen(QString());
        logEventInBackground(kHistoricalLocationsEvent);
    }
    JobLocationLayerList::LayerSelection next = JobLocationLayerList::toggled(list_, layerName);
    if (locationCubit_) {
        locationCubit_->unfollowUserLocation();
    }
    // The next build reads the list back from the holder.
    filter_->setLayerSelection(std::move(next));
    build();
}

void JobLocationLayerSelection::build() {
    list_ = JobLocationLayerList::layerList(jobLocations_, filter_->state().layerSelection());
    rows_ = JobLocationLayerList::rows(list_);
    clearRows();
    if (open_) {
        int at = 0;
        for (const JobLocationLayerList::Row& row : rows_) {
            auto* view = new JobLocationLayerRow(row.layerName, row.isSelected);
            const QString name = row.layerName;
            // The handler keeps its own copy of the name, because rows_ is replaced at the next
            // build.
            connect(view, &QAbstractButton::clicked, this, [this, name] { tapRow(name); });
            rowLayout_->insertWidget(at++, view);
        }
    }
    card_->setVisible(open_);
    place();
}

void JobLocationLayerSelection::clearRows() {
    // rowViews() returns a separate list, so taking rows out of the layout does not shift the
    // indexes of this walk.
    for (JobLocationLayerRow* row : rowViews()) {
        rowLayout_->removeWidget(row);
        // The tap that rebuilt the list may come from this very row.
        row->hide();
        row->deleteLater();
    }
}

void JobLocationLayerSelection::place() {
    const QWidget* map = parentWidget();
    if (map == nullptr) {
        return;
    }
    const int width = open_ ? kCardWidth : kButtonSide;
    int height = kButtonSide;
    if (open_) {
        const int rowsHeight = int(rows_.size()) * JobLocationLayerRow::kHeight
                               + 2 * (kLayerCardPadding + kLayerCardBorder);
        // The card scrolls when its lines do not fit above the map's lower buttons.
        const int room =
            std::max(kButtonSide, map->height() - 2 * kEdge - kButtonSide - kGap - 100);
        // On a map 600 px high, room is 600 - 48 - 48 - 8 - 100 = 396. Three rows need 3 * 44 + 18
        // = 150 and get it; ten need 458, are cut to 396 and scroll. Below a map height of 252 px,
        // room stays at 48.
        const int cardHeight = std::min(rowsHeight, room);
        card_->setGeometry(0, kButtonSide + kGap, kCardWidth, cardHeight);
        height = kButtonSide + kGap + cardHeight;
    }
    // The button keeps to the panel's right edge, at x = 0 when closed and 300 - 48 = 252 when
    // open. That edge stays 24 px from the map's, so opening the card does not move the button on
    // the map.
    button_->move(width - kButtonSide, 0);
    setGeometry(map->width() - kEdge - width, kEdge, width, height);
    raise();
}

}  // namespace tarnwell
