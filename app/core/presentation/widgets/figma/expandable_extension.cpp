/*
 * Builds a card with a clickable header row above a panel of rows, both driven by one
 * ExpandController. A click on the header toggles the controller; its changed signal moves the
 * panel and runs followController, which turns the arrow at once and brings the header up to date.
 * isExpanded_ is the state of the header, not of the controller: while the card closes it stays
 * true until collapseTimer_ fires. showHeader reads only isExpanded_, so that must be set before
 * it is called.
 */
#include "expandable_extension.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/presentation/device/device_manager.h"
#include "expand_controller.h"
#include "expandable_panel.h"
#include "figma_colors.h"
#include "info_icons.h"
#include "section_box_frame.h"
#include "svg_picture.h"
#include "text_runs_view.h"

namespace tarnwell {

namespace {

// Cuts the size to whole pixels.
int extensionSize(const QWidget* context, int size, int tabletPortraitSize) {
    return int(DeviceManager::getSizeByOrientationAndDeviceType(context, size, tabletPortraitSize));
}

QWidget* expandedBodyOf(const QWidget* context, const ISectionBox::ElementContentList& rows) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("expandedBody"));
    auto* column = new QVBoxLayout(body);
    const int across = extensionSize(context, 12, 20);
    column->setContentsMargins(across, 0, across, 0);
    column->setSpacing(0);
    QList<QWidget*> views;
    for (const std::shared_ptr<IElementContent>& row : rows) {
        // The views are gathered first because getPaddingElementContentList works on the whole
        // list.
        views << row->build(context);
    }
    addColumnEntries(column, ISectionBox::getPaddingElementContentList(views));
    return body;
}

}  // namespace

// Only a missing name gives no view; a name other than the two tested here falls back to the edit
// icon. No parent is set here, so the caller must give the view one, as the constructor does.
QWidget* ExpandableExtension::trailingIconView(const std::optional<QString>& name,
                                               const QWidget* context) {
    if (!name) {
        return nullptr;
    }
    const int size = extensionSize(context, 14, 20);
    if (*name == QLatin1String("EditPencil")) {
        return InfoIcons::picture(InfoIcons::kEditPencil, size);
    }
    if (*name == QLatin1String("Attachment")) {
        return InfoIcons::picture(InfoIcons::kAttachment, size);
    }
    return InfoIcons::edit(size);
}

// Members are built in the order the class declares them, and this list relies on it: the card
// comes before the header row, the header row before the text and the arrow inside it, and the
// controller before the panel that listens to it.
ExpandableExtension::ExpandableExtension(const QWidget* context,
                                         const ISectionBox::ElementContentList& rows,
                                         bool expandedByDefault, QList<TextRun> headerSpans,
                                         QList<TextRun> expandedHeaderSpans,
                                         std::optional<QString> trailingIcon, QWidget* parent)
    : QWidget(parent),
      headerSpans_(std::move(headerSpans)),
      expandedHeaderSpans_(std::move(expandedHeaderSpans)),
      isExpanded_(expandedByDefault),
      controller_(new ExpandController(expandedByDefault, this)),
      card_(new SectionBoxFrame(context, this)),
      headerRow_(new QWidget(card_)),
      header_(new TextRunsView({}, headerRow_)),
      trailingIcon_(trailingIconView(trailingIcon, context)),
      arrow_(new SvgPicture(InfoIcons::expandArrowFile(expandedByDefault),
                            extensionSize(context, 20, 24), FigmaColors::kAccent, headerRow_)),
      panel_(new ExpandablePanel(controller_, nullptr, expandedBodyOf(context, rows),
                                 QEasingCurve::InOutCubic, card_)) {
    setObjectName(QStringLiteral("expandableExtension"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    header_->setObjectName(QStringLiteral("expandableHeader"));
    header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    arrow_->setObjectName(QStringLiteral("expandArrow"));
    arrow_->setCursor(Qt::PointingHandCursor);
    headerRow_->setCursor(Qt::PointingHandCursor);

    auto* row = new QHBoxLayout(headerRow_);
    row->setContentsMargins(DeviceManager::getPaddingByOrientationAndDeviceType(
        QMargins(12, 14, 12, 14), QMargins(20, 16, 20, 16), context));
    row->setSpacing(8);
    row->addWidget(header_, 1, Qt::AlignVCenter);
    if (trailingIcon_ != nullptr) {
        trailingIcon_->setParent(headerRow_);
        trailingIcon_->setObjectName(QStringLiteral("trailingIcon"));
        row->addWidget(trailingIcon_, 0, Qt::AlignVCenter);
    }
    row->addWidget(arrow_, 0, Qt::AlignVCenter);

    card_->column()->setContentsMargins(0, 0, 0, 0);
    card_->column()->addWidget(headerRow_);
    card_->column()->addWidget(panel_);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card_);

    collapseTimer_.setSingleShot(true);
    collapseTimer_.setInterval(kHeaderSwitchDelayMs);
    // followController stops the timer at each change, so this runs only while the controller is
    // still shut.
    connect(&collapseTimer_, &QTimer::timeout, this, [this] {
        isExpanded_ = false;
        showHeader();
    });
    // The panel connected itself in its constructor, so at a change it starts to move before the
    // header is updated.
    connect(controller_, &ExpandController::changed, this, &ExpandableExtension::followController);
    showHeader();
}

void ExpandableExtension::followController() {
    arrow_->setFile(InfoIcons::expandArrowFile(controller_->isExpanded()));
    // A toggle while a collapse waits cancels it, so a card opened again stays expanded.
    collapseTimer_.stop();
    if (controller_->isExpanded()) {
        isExpanded_ = true;
        showHeader();
    } else {
        collapseTimer_.start();
    }
}

void ExpandableExtension::showHeader() {
    // With no expanded spans an open card keeps its normal text, but the line limit, the icon and
    // the raised look still follow isExpanded_.
    const bool expandedText = isExpanded_ && !expandedHeaderSpans_.isEmpty();
    header_->setRuns(expandedText ? expandedHeaderSpans_ : headerSpans_);
    header_->setSingleLine(!isExpanded_);
    if (trailingIcon_ != nullptr) {
        trailingIcon_->setVisible(!isExpanded_);
    }
    card_->setRaised(!isExpanded_);
}

void ExpandableExtension::mouseReleaseEvent(QMouseEvent* event) {
    // The event's position is relative to this widget, so it is mapped into the header row before
    // the test. A release over the open rows goes to the base class and toggles nothing.
    const QPoint inHeader = headerRow_->mapFrom(this, event->position().toPoint());
    if (event->button() == Qt::LeftButton && headerRow_->rect().contains(inHeader)) {
        controller_->toggle();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace tarnwell
