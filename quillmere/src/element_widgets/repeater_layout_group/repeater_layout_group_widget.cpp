/*
 * Shows one repeater instance as a card and keeps it in step with the repeater's model. setUp
 * looks the instance up and creates the shared object that childContext hands to the questions.
 * buildContainerElement then checks again that the model holds the number, makes the frame if
 * needed, and renews colours, title and trailing widget. Toggles are written to the model, and
 * removal runs from the header button through the dialog to deleteRepeat, which changes the model
 * and asks for a refresh.
 */
#include "quillmere/src/element_widgets/repeater_layout_group/repeater_layout_group_widget.h"

#include <QVBoxLayout>

#include "quillmere/src/element_widgets/layout_group/layout_group_level.h"
#include "quillmere/src/element_widgets/repeater/repeater_parent.h"
#include "quillmere/src/element_widgets/repeater_layout_group/remove_repeat_dialog.h"
#include "quillmere/src/element_widgets/repeater_layout_group/rounded_bottom_panel.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/reusable_widgets/custom_expansion_tile.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"
#include "quillmere/src/reusable_widgets/invisible_widget.h"
#include "quillmere/src/reusable_widgets/shadow_card.h"
#include "quillmere/src/reusable_widgets/svg_icon_view.h"

namespace quillmere {

namespace {

const QColor kStrip(0xBC, 0x93, 0xFF);
constexpr int kStripHeight = 6;

}  // namespace

RepeaterLayoutGroupWidget::~RepeaterLayoutGroupWidget() {
    // The shared pointer is also passed into child contexts, so the object may outlive this
    // widget; ending it stops the completion callback.
    if (instance_) {
        instance_->end();
    }
}

RepeaterState* RepeaterLayoutGroupWidget::repeaterState() const {
    RepeaterParent* parent = RepeaterParent::maybeOf(context());
    return parent ? &parent->state() : nullptr;
}

std::optional<qint64> RepeaterLayoutGroupWidget::instanceIndex() {
    const std::optional<qint64>& index = instanceModel().index();
    RepeaterState* state = repeaterState();
    // A returned number implies that a repeater was found, so callers use repeaterState() without
    // testing it again.
    if (!index || !state || !state->isValidIndex(*index)) {
        return std::nullopt;
    }
    return index;
}

bool RepeaterLayoutGroupWidget::widgetIsReadonly() const {
    return instance_ && instance_->widgetIsReadonly();
}

QAbstractButton* RepeaterLayoutGroupWidget::removeButton() const {
    // The trailing kind decides, because updateTrailing does not reset remove_ when another widget
    // takes the button's place.
    return trailing_ == Trailing::removeButton ? remove_.data() : nullptr;
}

void RepeaterLayoutGroupWidget::setUp() {
    LayoutGroupWidgetState::setUp();
    const std::optional<qint64> index = instanceIndex();
    if (!index) {
        return;
    }
    RepeaterState& state = *repeaterState();
    QPointer<RepeaterLayoutGroupWidget> self(this);
    // The address is the repeater's field narrowed to this number and the "instance" id. The
    // expanded flag is a snapshot from this moment; later toggles go to the model and leave it
    // unchanged.
    instance_ = std::make_shared<RepeaterLayoutGroup>(
        *this, state.field().forIndex(*index).copyWith(kInstanceId), *index,
        state.isExpanded(*index), children(), [self] {
            if (self) {
                self->requestRefresh();
            }
        });
}

bool RepeaterLayoutGroupWidget::startState() {
    // The model's state, so the leading icon and the tile agree; new instances are open.
    const std::optional<qint64> index = instanceIndex();
    return index ? repeaterState()->isExpanded(*index) : true;
}

void RepeaterLayoutGroupWidget::onTileToggled(bool open) {
    LayoutGroupWidgetState::onTileToggled(open);
    // The tile can outlast its entry in the model; a toggle is then handled by the base class
    // alone.
    if (const std::optional<qint64> index = instanceIndex()) {
        repeaterState()->setExpanded(*index, open);
    }
}

ElementContext RepeaterLayoutGroupWidget::childContext(QWidget* parent,
                                                       std::optional<int> level) const {
    return LayoutGroupWidgetState::childContext(parent, level).withRepeaterLayoutGroup(instance_);
}

QWidget* RepeaterLayoutGroupWidget::buildContainerElement(QWidget* current) {
    const std::optional<qint64> index = instanceIndex();
    // Both are tested because setUp may have run before the model held this number, which leaves
    // instance_ null. An invisible widget already in place is kept.
    if (!index || !instance_) {
        setElementShown(false);
        return qobject_cast<InvisibleWidget*>(current) ? current : new InvisibleWidget(this);
    }
    const int h =
        qRound(DisplayDeviceManager::getSizeByOrientationAndDeviceType(context(), 12, 16));
    const int v = qRound(DisplayDeviceManager::getSizeByOrientationAndDeviceType(context(), 2, 8));
    ElementColumn* body = buildIndentedContainerElement(h, h);
    body->setBackground(std::nullopt);
    // The frame is kept across rebuilds. A new one is made when the card is gone or is not the
    // widget now in place, for instance after the invisible one was shown.
    if (!card_ || current != card_) {
        makeFrame(body, h, v);
    }
    // Set on every build that reaches this point, since a kept tile would otherwise retain the
    // insets of an earlier orientation.
    tile_->setHeaderInsets(QMargins(h, v, 0, v));
    const auto& configurations = repeaterState()->instanceConfiguration();
    // Entries are pairs searched by their key, the instance number. The result is used directly,
    // so isValidIndex must accept only numbers that have an entry here.
    const auto found = std::ranges::find(configurations, *index,
                                         &RepeaterInstanceConfiguration::Map::value_type::first);
    return buildInstanceChild(found->second);
}

// Stacks the strip on the panel and puts the tile inside the panel. Margins and spacing are zero
// so that the strip meets the panel's square top edge without a gap.
void RepeaterLayoutGroupWidget::makeFrame(QWidget* body, int h, int v) {
    card_ = new ShadowCard(this);
    auto* frame = new QWidget();
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* strip = new QWidget(frame);
    strip->setFixedHeight(kStripHeight);
    // A plain QWidget fills itself with its palette's Window colour only when this is on, so the
    // strip needs both settings.
    strip->setAutoFillBackground(true);
    QPalette stripFill = strip->palette();
    stripFill.setColor(QPalette::Window, kStrip);
    strip->setPalette(stripFill);
    column->addWidget(strip);
    area_ = new RoundedBottomPanel(frame);
    auto* areaLayout = new QVBoxLayout(area_);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(area_);

    const int gap =
        qRound(DisplayDeviceManager::getSizeByOrientationAndDeviceType(context(), 4, 8));
    // The model holds the open state, so the tile keeps none of its own.
    tile_ = makeTile(body, QMargins(h, v, 0, v), gap, false);
    // Matches the record to the new tile instead of the old header: updateTrailing then sets a
    // remove button or expand icon again, and skips the step if the place should stay empty.
    trailing_ = Trailing::empty;
    areaLayout->addWidget(tile_);
    card_->setContent(frame);
}

QWidget* RepeaterLayoutGroupWidget::buildInstanceChild(
    const RepeaterInstanceConfiguration& configuration) {
    const bool error = instance_->errorCount() > 0;
    // A single child in error changes both shadow and border; at a count of 0 the border is
    // cleared again, so the outline goes once the last error is corrected.
    card_->setShadowColor(error ? kErrorShadow : kShadow);
    card_->setBorder(error ? std::optional<BoxBorder>(BoxBorder{kErrorShadow, 2.0}) : std::nullopt);
    const QColor background = LayoutGroupLevel::backgroundColor(context());
    card_->setFill(background);
    area_->setFill(background);
    tile_->setBackgroundColors(std::nullopt, std::nullopt);
    headerIcon()->setIcon(iconFlag() ? IconManager::getExpandLess(context())
                                     : IconManager::getExpandMore(context()));
    // The configuration's heading stands in only for an unset title, not for one that is set but
    // empty.
    paintLabel(*headerTitle(), instanceModel().title().value_or(configuration.heading()),
               groupTitleStyle(context()));
    updateTrailing(configuration.index());
    return card_;
}

void RepeaterLayoutGroupWidget::updateTrailing(qint64 index) {
    Trailing wanted = Trailing::expandIcon;
    // Completion takes precedence: a read-only form gets the expand icon even where the instance
    // could be deleted.
    if (!widgetIsReadonly()) {
        wanted = isRepeaterDeletable(index) ? Trailing::removeButton : Trailing::empty;
    }
    // An unchanged kind keeps the widget already in the header, including a button whose handler
    // captured the index when it was made.
    if (wanted == trailing_) {
        return;
    }
    trailing_ = wanted;
    switch (wanted) {
        case Trailing::expandIcon:
            tile_->setTrailing(nullptr);
            break;
        case Trailing::empty:
            tile_->setTrailing(new InvisibleWidget());
            break;
        default: {
            QPointer<RepeaterLayoutGroupWidget> self(this);
            remove_ = new CustomIconButton(
                IconManager::getOutlineDelete(context()).assetPath(),
                [self, index] {
                    if (self && self->repeaterState()) {
                        const RepeaterState& state = *self->repeaterState();
                        // Caption and message are read at click time. A caption of "Delete" gives
                        // the title "Delete Repeater Instance".
                        self->showRemoveRepeatAlertDialog(
                            state.settings().removeButtonCaption
                                + QStringLiteral(" Repeater Instance"),
                            state.settings().removeMessage, index);
                    }
                },
                context());
            remove_->setObjectName(QStringLiteral("removeRepeaterButton"));
            tile_->setTrailing(remove_);
        }
    }
}

bool RepeaterLayoutGroupWidget::isRepeaterDeletable(qint64 index) const {
    RepeaterState* state = repeaterState();
    return state && state->canDeleteIndex(index) && state->settings().showRemoveButton;
}

RemoveRepeatDialog* RepeaterLayoutGroupWidget::showRemoveRepeatAlertDialog(const QString& title,
                                                                           const QString& message,
                                                                           qint64 index) {
    QPointer<RepeaterLayoutGroupWidget> self(this);
    // The dialog is not modal, so this widget can be destroyed while it is open; the guarded
    // pointer turns a late confirmation into no action.
    return RemoveRepeatDialog::show(
        title, message,
        [self, index] {
            if (self) {
                self->deleteRepeat(index);
            }
        },
        context().withParent(this));
}

void RepeaterLayoutGroupWidget::deleteRepeat(qint64 index) {
    // The dialog may have stayed open while the form was completed.
    if (widgetIsReadonly()) {
        return;
    }
    if (RepeaterState* state = repeaterState()) {
        state->deleteIndex(index);
    }
    // The rebuild replaces the card with the invisible widget once the model no longer holds the
    // number.
    requestRefresh();
}

}  // namespace quillmere
