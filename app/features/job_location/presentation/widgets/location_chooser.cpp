/*
 * Fills a fixed-size card with one flat button per location, in a column that scrolls when the
 * buttons outgrow it. The constructor does all the work: it builds the scroll area, asks makeEntry
 * for each button, then moves the card to the spot placement works out from the tap. From then on
 * the card only waits for a click, which passes that button's location to the stored callback.
 */
#include "features/job_location/presentation/widgets/location_chooser.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "features/job_location/presentation/utils/location_chooser_entry.h"

namespace tarnwell {

LocationChooser::LocationChooser(TappableLocations locations, QPointF tap,
                                 const JobLocationsModel& jobLocations,
                                 const JobLocationMapFilterState::LayerSelection& choice,
                                 OnChosen onChosen, QWidget* parent)
    : QFrame(parent), locations_(std::move(locations)), onChosen_(std::move(onChosen)) {
    setObjectName(QStringLiteral("locationChooser"));
    // The selector matches the object name set above, so the border stays on this card and does
    // not reach its children.
    setStyleSheet(
        QStringLiteral("#locationChooser { background: white; border: 1px solid "
                       "#D9D9D9; border-radius: 8px; }"));
    setFixedSize(kWidth, kHeight);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The card's white shows through; a style sheet here would give the area a frame again.
    scroll->viewport()->setAutoFillBackground(false);
    auto* list = new QWidget();
    auto* lines = new QVBoxLayout(list);
    lines->setContentsMargins(4, 4, 4, 4);
    lines->setSpacing(0);
    // Reads the member because the parameter has already been moved from. Entry i in entries_
    // belongs to location i in locations_.
    for (const TappableLocation& location : locations_) {
        lines->addWidget(
            makeEntry(LocationChooserEntry::text(location, jobLocations, choice), location));
    }
    // The stretch takes the spare height, so a short list stays at the top instead of spreading
    // out.
    lines->addStretch(1);
    // The scroll area takes ownership of the list here, which was created without a parent.
    scroll->setWidget(list);
    // The area fills what it is given by default.
    list->setAutoFillBackground(false);
    auto* frame = new QVBoxLayout(this);
    // One pixel on each side keeps the scroll area off the card's border.
    frame->setContentsMargins(1, 1, 1, 1);
    frame->addWidget(scroll);
    const QSize view = parent != nullptr ? parent->window()->size() : QSize(kWidth, kHeight);
    move(placement(tap, view));
}

// In a 400 x 300 view, a tap at (200, 100) would end at x = 450, so x becomes -50 and then 0; y
// stays 100, since 250 fits. A card that exactly touches the edge is not moved.
QPoint LocationChooser::placement(QPointF tap, QSize view) {
    double x = tap.x();
    double y = tap.y();
    if (x + kWidth > view.width()) {
        x -= kWidth;
    }
    if (y + kHeight > view.height()) {
        y -= kHeight;
    }
    return QPoint(qRound(std::max(0.0, x)), qRound(std::max(0.0, y)));
}

QAbstractButton* LocationChooser::makeEntry(const QString& text, const TappableLocation& location) {
    // A push button's label is plain text: type names and dates from the server stay text.
    // An ampersand would mark a shortcut and vanish.
    auto* entry = new QPushButton(QString(text).replace(u'&', QStringLiteral("&&")));
    entry->setObjectName(QStringLiteral("locationChooserEntry"));
    entry->setFlat(true);
    entry->setCursor(Qt::PointingHandCursor);
    entry->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; padding: 8px 10px; "
                       "border: none; background: transparent; color: #0A1839; }"
                       "QPushButton:pressed { background: #EEE8FF; }"));
    const double size = DeviceManager::getSizeByOrientationAndDeviceType(
        parentWidget() != nullptr ? parentWidget() : this, kFontSize, kTabletPortraitFontSize);
    applyTextStyle(entry, FigmaTextTheme::TitleM().copyWith(size));
    // The button keeps its own copy of the location. With the card as context, the connection ends
    // when the card is destroyed.
    connect(entry, &QPushButton::clicked, this, [this, location] {
        // The choice may delete this card: nothing of it is used afterwards.
        const OnChosen chosen = onChosen_;
        // An empty callback is allowed: calling an empty std::function would throw.
        if (chosen) {
            chosen(location);
        }
    });
    entries_.push_back(entry);
    return entry;
}

}  // namespace tarnwell
