/*
 * Joins a tappable header and a collapsible body into a tile that animates between closed and
 * open. A tap runs toggle, which gives the motion its new target, remembers the state in the page
 * storage if there is one and tells the callback. While the motion progresses, its signal runs
 * applyProgress, which derives the body height, colours, icon turn and edge margins from that one
 * progress value; paintEvent then draws the edge lines from the same value.
 */
#include "quillmere/src/reusable_widgets/custom_expansion_tile.h"

#include <QAccessible>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

#include "quillmere/src/core/value.h"
#include "quillmere/src/reusable_widgets/expand_icon.h"
#include "quillmere/src/reusable_widgets/expansion_body.h"
#include "quillmere/src/reusable_widgets/expansion_motion.h"

namespace quillmere {

namespace {

// The toolkit's unselected-control colour.
const QColor kUnselectedControl(0, 0, 0, 0x8A);

// Mixes each channel, alpha included, in a straight line: t = 0 gives from, t = 1 gives to, and
// alpha 0 to 1 at t = 0.25 gives 0.25.
QColor lerp(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](double a, double b) {
        return a + (b - a) * t;
    };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())),
                            static_cast<float>(mix(from.alphaF(), to.alphaF())));
}

// A stored value wins over initiallyExpanded; a missing one, or one that cannot convert to bool,
// falls back to it.
bool storedState(const CustomExpansionTile::Settings& settings) {
    if (settings.pageStorage) {
        const auto found = settings.pageStorage->constFind(settings.storageKey);
        if (found != settings.pageStorage->constEnd() && found->canConvert<bool>()) {
            return found->toBool();
        }
    }
    return settings.initiallyExpanded;
}

}  // namespace

// The motion's start state is read from settings_, not from the parameter, which has been moved
// from by then. This needs settings_ declared before motion_ in the class.
CustomExpansionTile::CustomExpansionTile(Settings settings, const EngineTheme& theme,
                                         QWidget* parent)
    : QWidget(parent),
      settings_(std::move(settings)),
      column_(new QVBoxLayout(this)),
      header_(new ExpansionTileHeader(this)),
      body_(new ExpansionBody(this)),
      motion_(new ExpansionMotion(storedState(settings_), this)) {
    // The defaults of the toolkit's tile in its Material 2 look.
    openTextColor_ = settings_.textColor.value_or(theme.colorScheme.primary);
    closedTextColor_ = settings_.collapsedTextColor.value_or(
        theme.textTheme.titleMedium.color.value_or(theme.colorScheme.onSurface));
    openIconColor_ = theme.colorScheme.primary;
    closedIconColor_ = kUnselectedControl;
    openLines_ = settings_.shape.value_or(EdgeLines{theme.colorScheme.divider, 1.0});
    // Transparent but as wide as the default open line, so with both defaults the margins stay at
    // 1 pixel and the content does not shift while the tile opens.
    closedLines_ = settings_.collapsedShape.value_or(EdgeLines{Qt::transparent, 1.0});

    column_->setSpacing(0);
    column_->addWidget(header_);
    column_->addWidget(body_);
    header_->setLeading(settings_.leading);
    header_->setTitle(settings_.title);
    // Comes after the colours and lines above, because without a trailing widget it makes the icon
    // and already runs applyProgress, which reads them.
    setTrailing(settings_.trailing);
    header_->setInsets(settings_.headerInsets);
    header_->setBorder(settings_.headerBorder);
    header_->setCornerRadius(settings_.headerCornerRadius.value_or(0.0));
    body_->setBody(settings_.body);
    connect(header_, &ExpansionTileHeader::tapped, this, &CustomExpansionTile::toggle);
    connect(motion_, &ExpansionMotion::progressed, this, &CustomExpansionTile::applyProgress);
    applyProgress();
}

bool CustomExpansionTile::isExpanded() const {
    return motion_->isExpanded();
}

double CustomExpansionTile::heightFactor() const {
    return ExpansionMotion::easeIn(motion_->progress());
}

double CustomExpansionTile::iconTurns() const {
    // Half a turn when fully open; an eased progress of 0.5 gives a quarter turn.
    return 0.5 * ExpansionMotion::easeIn(motion_->progress());
}

QWidget* CustomExpansionTile::body() const {
    return body_->body();
}

void CustomExpansionTile::setHeaderBorder(const std::optional<BoxBorder>& border) {
    settings_.headerBorder = border;
    header_->setBorder(border);
}

void CustomExpansionTile::setBackgroundColors(std::optional<QColor> open,
                                              std::optional<QColor> closed) {
    settings_.backgroundColor = open;
    settings_.collapsedBackgroundColor = closed;
    // The background is worked out only in applyProgress, so new colours need this call to show
    // while nothing moves.
    applyProgress();
}

void CustomExpansionTile::setHeaderInsets(const QMargins& insets) {
    settings_.headerInsets = insets;
    header_->setInsets(insets);
}

void CustomExpansionTile::setOnExpansionChanged(std::function<void(bool)> onExpansionChanged) {
    settings_.onExpansionChanged = std::move(onExpansionChanged);
}

void CustomExpansionTile::setTrailing(QWidget* trailing) {
    settings_.trailing = trailing;
    if (trailing) {
        // expandIcon_ is set only while the tile's own icon is in the header; clearing it stops
        // applyProgress from driving an icon that has been replaced.
        expandIcon_ = nullptr;
        header_->setTrailing(trailing);
        return;
    }
    if (!expandIcon_) {
        expandIcon_ = new ExpandIcon(24);
        header_->setTrailing(expandIcon_);
        // Gives the new icon the turn and colour of the present progress, which may be anywhere
        // between closed and open.
        applyProgress();
    }
}

void CustomExpansionTile::toggle() {
    const bool expanded = !motion_->isExpanded();
    motion_->setExpanded(expanded);
    if (settings_.pageStorage) {
        // A tile made later with the same storage and key starts in this state, through
        // storedState.
        settings_.pageStorage->insert(settings_.storageKey, expanded);
    }
    applyProgress();
    // Set before the event is sent, so a screen reader that responds to it finds the new text.
    header_->setAccessibleDescription(expanded ? QStringLiteral("Expanded")
                                               : QStringLiteral("Collapsed"));
    QAccessibleEvent announced(header_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&announced);
    // Called last, so the callback finds the motion, the storage and the look already updated.
    if (settings_.onExpansionChanged) {
        settings_.onExpansionChanged(expanded);
    }
}

void CustomExpansionTile::applyProgress() {
    const double t = motion_->progress();
    const double in = ExpansionMotion::easeIn(t);
    const double out = ExpansionMotion::easeOut(t);
    // Zero is passed only when the motion is closed. While it moves, the floor of 0.0001 keeps the
    // factor above zero even where the easing gives 0.
    body_->setHeightFactor(motion_->isClosed() ? 0.0 : qMax(in, 0.0001));
    const QColor closedBackground = settings_.collapsedBackgroundColor.value_or(Qt::transparent);
    const QColor openBackground = settings_.backgroundColor.value_or(Qt::transparent);
    header_->setBackground(lerp(closedBackground, openBackground, out));
    header_->setTextColor(lerp(closedTextColor_, openTextColor_, in));
    if (expandIcon_) {
        expandIcon_->setTurns(0.5 * in);
        expandIcon_->setColor(lerp(closedIconColor_, openIconColor_, in));
    }
    const EdgeLines lines = currentLines();
    // Margins are whole pixels, so the width is rounded up to leave room for the full line: 1.5
    // reserves 2.
    const int edge = qCeil(lines.width);
    if (column_->contentsMargins() != QMargins(0, edge, 0, edge)) {
        column_->setContentsMargins(0, edge, 0, edge);
    }
    update();
}

CustomExpansionTile::EdgeLines CustomExpansionTile::currentLines() const {
    const double out = ExpansionMotion::easeOut(motion_->progress());
    // The width moves with the colour: from 1 to 3, an eased value of 0.5 gives 2.
    return {lerp(closedLines_.color, openLines_.color, out),
            closedLines_.width + (openLines_.width - closedLines_.width) * out};
}

void CustomExpansionTile::paintEvent(QPaintEvent*) {
    const EdgeLines lines = currentLines();
    if (lines.width <= 0 || lines.color.alpha() == 0) {
        return;
    }
    QPainter painter(this);
    // A pen is centred on its path, so half the width keeps the line inside the tile: a width of 2
    // drawn at y = 1 covers 0 to 2.
    const double half = lines.width / 2.0;
    painter.setPen(QPen(lines.color, lines.width));
    painter.drawLine(QPointF(0, half), QPointF(width(), half));
    painter.drawLine(QPointF(0, height() - half), QPointF(width(), height() - half));
}

}  // namespace quillmere
