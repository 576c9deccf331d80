/*
 * Assembles a collapsible box from a frame, a controller and a panel that holds a collapsed and an
 * expanded view. build creates the controller first, because both button builders receive it to
 * wire their taps. A tap toggles the controller, which the panel is given to follow, and its
 * changed signal also runs the caller's callback when the box has opened.
 */
#include "generic_expandable_section_box.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "expand_controller.h"
#include "expandable_panel.h"
#include "quillmere/src/custom_widgets/tappable_widget.h"
#include "section_box_frame.h"

namespace tarnwell {

namespace {

// An unset builder yields an empty widget, so callers can name and place the result without a null
// check.
QWidget* buttonOf(const GenericExpandableSectionBox::ButtonBuilder& builder, const QWidget* context,
                  ExpandController* controller) {
    return builder ? builder(context, controller) : new QWidget;
}

}  // namespace

// With a null box the view is still built and named, but its tap is left unconnected.
quillmere::TappableWidget* GenericExpandableSectionBox::buildToggle(ExpandController* box,
                                                                    const QString& name) {
    auto* toggle = new quillmere::TappableWidget;
    toggle->setObjectName(name);
    if (box != nullptr) {
        QObject::connect(toggle, &quillmere::TappableWidget::tapped, box,
                         &ExpandController::toggle);
    }
    return toggle;
}

// Two rows A and B give 12, A, 12, B, 12. No rows give no entries, so a box with a single row gets
// no stray gap below it.
ColumnEntries GenericExpandableSectionBox::getPaddingElementContentList(
    const QList<QWidget*>& rows) {
    ColumnEntries entries = gapsAfterEach(rows, 12);
    if (!rows.isEmpty()) {
        entries.prepend(ColumnEntry::space(12));
    }
    return entries;
}

QWidget* GenericExpandableSectionBox::buildExpanded(const QWidget* context,
                                                    ExpandController* controller) const {
    auto* expanded = new QWidget;
    expanded->setObjectName(QStringLiteral("genericExpandedBody"));
    auto* column = new QVBoxLayout(expanded);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QList<QWidget*> rows = buildRows(context);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    if (!rows.isEmpty()) {
        // takeFirst removes the row from the list, so the padding step below sees only the
        // remaining rows and no widget is placed twice.
        top->addWidget(rows.takeFirst(), 1);
    } else {
        // Without a first row the stretch fills its place and keeps the button at the right edge.
        top->addStretch(1);
    }
    QWidget* button = buttonOf(expandedButton_, context, controller);
    button->setObjectName(QStringLiteral("expandedButton"));
    top->addWidget(button, 0, Qt::AlignTop);
    column->addLayout(top);
    addColumnEntries(column, getPaddingElementContentList(rows));
    return expanded;
}

QWidget* GenericExpandableSectionBox::build(const QWidget* context) const {
    auto* frame = new SectionBoxFrame(context);
    frame->setObjectName(QStringLiteral("genericExpandableSectionBox"));
    // Starts collapsed; the frame owns the controller, so it lives as long as the widgets that use
    // it.
    auto* controller = new ExpandController(false, frame);
    QWidget* collapsed = buttonOf(collapsedButton_, context, controller);
    collapsed->setObjectName(QStringLiteral("collapsedButton"));
    auto* panel = new ExpandablePanel(controller, collapsed, buildExpanded(context, controller),
                                      QEasingCurve::InOutCubic, frame);
    frame->column()->addWidget(panel);
    if (onExpanded_) {
        QObject::connect(controller, &ExpandController::changed, frame,
                         [controller, onExpanded = onExpanded_] {
                             // changed also fires on collapsing, so the state is checked. The
                             // callback is held as a copy, and the widgets don't need this box
                             // object afterwards.
                             if (controller->isExpanded()) {
                                 onExpanded();
                             }
                         });
    }
    return frame;
}

}  // namespace tarnwell
