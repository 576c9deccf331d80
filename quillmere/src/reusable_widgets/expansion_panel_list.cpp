/*
 * Stacks panels in a column with dividers between them, each panel having a header row, a body and
 * a motion of its own. A tap on a header reaches press, which closes the other open panels, flips
 * the tapped one and reports each change to the owner. As the motions tick, applyProgress turns
 * their progress into body height, icon turn and header inset. The motions hold the open states,
 * and the handlers find a panel by its position in the list.
 */
#include "quillmere/src/reusable_widgets/expansion_panel_list.h"

#include <QFrame>

#include "quillmere/src/reusable_widgets/expand_icon.h"
#include "quillmere/src/reusable_widgets/expansion_body.h"
#include "quillmere/src/reusable_widgets/expansion_motion.h"
#include "quillmere/src/reusable_widgets/expansion_tile_header.h"

namespace quillmere {

namespace {

// The room the header gets above and below while its panel is open.
constexpr int kOpenHeaderInset = 16;
const QColor kDivider(0, 0, 0, 0x1F);

}  // namespace

ExpansionPanelList::ExpansionPanelList(ExpansionCallback onExpansion, QWidget* parent)
    : QWidget(parent), onExpansion_(std::move(onExpansion)), column_(new QVBoxLayout(this)) {
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
}

void ExpansionPanelList::setPanels(std::vector<Panel> panels,
                                   const std::optional<QString>& openValue) {
    // Deleting a frame takes along the motion parented to it, and with it the tick handler that
    // holds the old position.
    for (const Shown& shown : panels_) {
        delete shown.frame;
    }
    panels_.clear();
    // Deleted frames have already left the layout, so what remains here is the dividers.
    while (QLayoutItem* item = column_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (std::size_t index = 0; index < panels.size(); ++index) {
        if (index > 0) {
            auto* divider = new QFrame(this);
            divider->setFixedHeight(1);
            divider->setAutoFillBackground(true);
            QPalette line = divider->palette();
            line.setColor(QPalette::Window, kDivider);
            divider->setPalette(line);
            column_->addWidget(divider);
        }
        // Without an open value every panel starts closed. Panels that share the open value all
        // start open.
        const bool open = openValue && panels[index].value == *openValue;
        panels_.push_back(makePanel(std::move(panels[index]), open));
        column_->addWidget(panels_.back().frame);
    }
}

ExpansionPanelList::Shown ExpansionPanelList::makePanel(Panel panel, bool open) {
    auto* frame = new QWidget(this);
    frame->setAutoFillBackground(true);
    QPalette fill = frame->palette();
    fill.setColor(QPalette::Window, panel.background);
    frame->setPalette(fill);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new ExpansionTileHeader(frame);
    header->setTitle(panel.header);
    auto* icon = new ExpandIcon(24);
    icon->setContentsMargins(0, 0, 0, 0);
    icon->setMinimumSize(48, 48);
    header->setTrailing(icon);
    header->setInsets(QMargins(0, 0, 8, 0));
    layout->addWidget(header);

    auto* body = new ExpansionBody(frame);
    body->setBody(panel.body);
    layout->addWidget(body);

    auto* motion = new ExpansionMotion(open, frame);
    Shown shown{std::move(panel.value), frame, header, panel.header, icon, body, motion};
    // The panel is not in the list yet, so the present size is the index it will get. The caller
    // must add it before making the next one.
    const int position = static_cast<int>(panels_.size());
    connect(header, &ExpansionTileHeader::tapped, this, [this, position] { press(position); });
    connect(motion, &ExpansionMotion::progressed, this, [this, position] {
        if (position < panelCount()) {
            applyProgress(panels_[static_cast<std::size_t>(position)]);
        }
    });
    // The motion is at rest and sends no signal, so the first look is set by hand.
    applyProgress(shown);
    return shown;
}

void ExpansionPanelList::applyProgress(const Shown& panel) {
    const double in = ExpansionMotion::easeIn(panel.motion->progress());
    // A factor of 0 would hide the body, so while the panel is open or moving the factor stays
    // just above it. It drops to 0 once the motion lies closed.
    panel.body->setHeightFactor(panel.motion->isClosed() ? 0.0 : qMax(in, 0.0001));
    panel.icon->setTurns(0.5 * in);
    // An eased value of 0.5 gives an inset of 8 above and below.
    const int inset = qRound(kOpenHeaderInset * in);
    panel.header->setInsets(QMargins(0, inset, 8, inset));
}

QString ExpansionPanelList::valueAt(int position) const {
    // A position outside the list throws std::out_of_range, a negative one too, as the cast makes
    // it a huge index.
    return panels_.at(static_cast<std::size_t>(position)).value;
}

QWidget* ExpansionPanelList::headerAt(int position) const {
    return panels_.at(static_cast<std::size_t>(position)).content;
}

QWidget* ExpansionPanelList::bodyAt(int position) const {
    return panels_.at(static_cast<std::size_t>(position)).body->body();
}

ExpansionTileHeader* ExpansionPanelList::headerRowAt(int position) const {
    return panels_.at(static_cast<std::size_t>(position)).header;
}

ExpansionMotion* ExpansionPanelList::motionAt(int position) const {
    return panels_.at(static_cast<std::size_t>(position)).motion;
}

bool ExpansionPanelList::isOpen(int position) const {
    return motionAt(position)->isExpanded();
}

// The state flips at the tap, so a panel still on its way open already counts, and one still
// closing no longer does.
std::optional<QString> ExpansionPanelList::openValue() const {
    for (const Shown& panel : panels_) {
        if (panel.motion->isExpanded()) {
            return panel.value;
        }
    }
    return std::nullopt;
}

void ExpansionPanelList::press(int position) {
    if (position < 0 || position >= panelCount()) {
        return;
    }
    // Read before the owner's callback can run in the loop, so the flip rests on the state at the
    // time of the tap.
    const bool wasOpen = isOpen(position);
    for (int other = 0; other < panelCount(); ++other) {
        // With panel 0 open and panel 2 tapped, the owner hears (0, false) and then (2, true).
        if (other != position && isOpen(other)) {
            motionAt(other)->setExpanded(false);
            if (onExpansion_) {
                onExpansion_(other, false);
            }
        }
    }
    // Tapping the open panel closes it and leaves none open.
    motionAt(position)->setExpanded(!wasOpen);
    if (onExpansion_) {
        onExpansion_(position, !wasOpen);
    }
}

}  // namespace quillmere
