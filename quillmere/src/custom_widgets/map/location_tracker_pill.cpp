/*
 * Lays out an icon, two buttons and a text note in a pill and paints the pill's background and
 * border by hand. The look to reach is worked out from the running flag, the theme and the alpha.
 * A change of the running flag blends from the look on screen to that target, each animation step
 * passing through showLook, which stores the look, adjusts the margins and asks for a repaint.
 * Hiding for the hollow state and showing the note both work through size policies, because the
 * widget's size follows its layout.
 */
#include "quillmere/src/custom_widgets/map/location_tracker_pill.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "quillmere/src/custom_widgets/map/tracker_round_button.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/reusable_widgets/svg_icon_view.h"

namespace quillmere {

namespace {

// Replaces the colour's own alpha instead of multiplying with it, so a theme colour that is
// already see-through ends up with exactly the alpha given.
QColor withTrackerAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

// Blends each channel, alpha included, in a straight line: t = 0 gives from, t = 1 gives to, and a
// channel going from 0.2 to 0.6 stands at 0.3 when t is 0.25.
QColor mixedColor(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](double a, double b) {
        return a + (b - a) * t;
    };
    return QColor::fromRgbF(
        float(mix(from.redF(), to.redF())), float(mix(from.greenF(), to.greenF())),
        float(mix(from.blueF(), to.blueF())), float(mix(from.alphaF(), to.alphaF())));
}

}  // namespace

// A null theme is replaced by a default one, so theme_ can be dereferenced everywhere without a
// check. The child widgets are created without a parent and come to belong to the pill when they
// are added to its layout.
LocationTrackerPill::LocationTrackerPill(std::shared_ptr<const EngineTheme> theme, QString path,
                                         int alpha, QWidget* parent)
    : QWidget(parent),
      theme_(theme ? std::move(theme) : std::make_shared<const EngineTheme>()),
      path_(std::move(path)),
      alpha_(alpha),
      footPrint_(new SvgIconView(
          IconManager::getSpecificSizeIcon(QStringLiteral("foot_print_running"), kIconSize))),
      playPause_(new TrackerRoundButton(TrackerRoundButton::Symbol::play)),
      stop_(new TrackerRoundButton(TrackerRoundButton::Symbol::stop)),
      awaitingFix_(new QLabel(kAwaitingFixText)) {
    setObjectName(QStringLiteral("locationTrackerPill"));
    setAttribute(Qt::WA_TranslucentBackground);
    // The note goes under the buttons, so that the pill keeps its width on a phone.
    auto* column = new QVBoxLayout(this);
    column->setSpacing(kNoteGap);
    // Ties the widget's size to the layout's size hint: wider margins or a note that appears
    // resize the pill without any resize call here.
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* row = new QHBoxLayout;
    row->setSpacing(kGap);
    row->addWidget(footPrint_, 0, Qt::AlignVCenter);
    row->addWidget(playPause_, 0, Qt::AlignVCenter);
    row->addWidget(stop_, 0, Qt::AlignVCenter);
    column->addLayout(row);
    awaitingFix_->setObjectName(QStringLiteral("awaitingFix"));
    awaitingFix_->setTextFormat(Qt::PlainText);
    awaitingFix_->hide();
    column->addWidget(awaitingFix_, 0, Qt::AlignHCenter);
    connect(playPause_, &QAbstractButton::clicked, this, &LocationTrackerPill::playPausePressed);
    connect(stop_, &QAbstractButton::clicked, this, &LocationTrackerPill::stopPressed);

    change_.setDuration(kLookChangeMs);
    change_.setStartValue(0.0);
    change_.setEndValue(1.0);
    connect(&change_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double t = value.toDouble();
        // The target is worked out anew at each step; only the starting look is stored, in from_.
        const Look target = targetLook();
        showLook(Look{mixedColor(from_.background, target.background, t),
                      mixedColor(from_.border, target.border, t),
                      from_.borderWidth + (target.borderWidth - from_.borderWidth) * t});
    });
    // Needs the layout installed above, since showLook sets the margins through layout().
    showLook(targetLook());
    colourButtons();
}

LocationTrackerPill::Look LocationTrackerPill::lookFor(bool running, const EngineTheme& theme,
                                                       int alpha) {
    const EngineTheme::ColorScheme& scheme = theme.colorScheme;
    if (running) {
        return {withTrackerAlpha(scheme.shadow, alpha),
                withTrackerAlpha(scheme.primaryContainer.value_or(scheme.primary), alpha),
                kRunningBorderWidth};
    }
    // Without a border the border's colour fades with its width.
    const QColor border = withTrackerAlpha(scheme.primaryContainer.value_or(scheme.primary), 0);
    return {withTrackerAlpha(scheme.surfaceContainer.value_or(scheme.surface), alpha), border, 0};
}

// Asking for the state already set does nothing at all, so a call with animated false does not cut
// short a change that is under way towards that state.
void LocationTrackerPill::setRunning(bool running, bool animated) {
    if (running == running_) {
        return;
    }
    running_ = running;
    playPause_->setSymbol(running ? TrackerRoundButton::Symbol::pause
                                  : TrackerRoundButton::Symbol::play);
    change_.stop();
    if (!animated) {
        showLook(targetLook());
        return;
    }
    // Starting from the look on screen avoids a jump when a change is reversed midway: stopped at
    // a border width of 2, the way back runs from 2 to 0, not from 4. It has to be set before
    // start(), as the animation's handler reads it.
    from_ = shown_;
    change_.start();
}

void LocationTrackerPill::setAwaitingFix(bool awaiting) {
    awaiting_ = awaiting;
    showAwaitingFix();
}

void LocationTrackerPill::showAwaitingFix() {
    // A hollow pill keeps the note's place, so that it keeps its size.
    QSizePolicy policy = awaitingFix_->sizePolicy();
    // Room is kept for the hidden note only while a fix is awaited. Awaiting and hollow, the note
    // is invisible but still takes its place; not awaiting, it takes none and the pill is lower.
    policy.setRetainSizeWhenHidden(awaiting_);
    awaitingFix_->setSizePolicy(policy);
    awaitingFix_->setVisible(awaiting_ && !hollow_);
}

// Hides the children and stops the painting but leaves the widget itself visible. The note has its
// own rule, so it goes through showAwaitingFix instead of the loop.
void LocationTrackerPill::setHollow(bool hollow) {
    hollow_ = hollow;
    showAwaitingFix();
    for (QWidget* child : {static_cast<QWidget*>(footPrint_), static_cast<QWidget*>(playPause_),
                           static_cast<QWidget*>(stop_)}) {
        // Kept in the layout, so the pill keeps its size.
        QSizePolicy policy = child->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        child->setSizePolicy(policy);
        child->setVisible(!hollow);
    }
    update();
}

// The only place that writes shown_, so the painted border and the margins stay in step. The
// margin is in whole pixels while the border may be fractional: a width of 2.6 gives 16 + 3 = 19,
// the full width of 4 gives 20.
void LocationTrackerPill::showLook(const Look& look) {
    shown_ = look;
    const int margin = kPadding + qRound(look.borderWidth);
    layout()->setContentsMargins(margin, margin, margin, margin);
    update();
}

void LocationTrackerPill::colourButtons() {
    const EngineTheme::ColorScheme& scheme = theme_->colorScheme;
    playPause_->setColors(withTrackerAlpha(scheme.primary, alpha_),
                          withTrackerAlpha(scheme.surface, alpha_));
    stop_->setColors(withTrackerAlpha(scheme.error, alpha_),
                     withTrackerAlpha(scheme.surface, alpha_));
    // Shown only while running: dark text on a light shadow colour, the surface colour on a dark
    // one.
    const QColor onSurface = scheme.onSurface.isValid() ? scheme.onSurface : QColor(Qt::black);
    // Lightness runs from 0 to 255, so a black shadow colour (0) takes the surface colour for the
    // text and one of 200 takes the dark text colour.
    const QColor text = scheme.shadow.lightness() > 127 ? onSurface : scheme.surface;
    QPalette palette = awaitingFix_->palette();
    palette.setColor(QPalette::WindowText, withTrackerAlpha(text, alpha_));
    awaitingFix_->setPalette(palette);
}

void LocationTrackerPill::paintEvent(QPaintEvent*) {
    if (hollow_) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(rect());
    // Half the height is the largest radius that makes sense: a pill 72 high gets 36, and from a
    // height of 96 on the radius stays at 48.
    const double radius = std::min(kRadius, outer.height() / 2);
    QPainterPath pill;
    pill.addRoundedRect(outer, radius, radius);
    const double width = shown_.borderWidth;
    if (width <= 0) {
        painter.fillPath(pill, shown_.background);
        return;
    }
    // The ring and the inside apart, so that see-through looks do not add up.
    QPainterPath inner;
    // Taking the border width off the radius keeps the ring equally thick around the corners: an
    // outer radius of 36 with a width of 4 gives 32 inside.
    const double innerRadius = std::max(0.0, radius - width);
    inner.addRoundedRect(outer.adjusted(width, width, -width, -width), innerRadius, innerRadius);
    painter.fillPath(pill.subtracted(inner), shown_.border);
    painter.fillPath(inner, shown_.background);
}

}  // namespace quillmere
