/*
 * Builds a section either as a plain titled body or, when it has a title and is collapsible, as a
 * tile whose header opens and closes the body. Both forms sit in a TitledBody that is reused
 * across rebuilds while it still wraps the same content. A toggle is stored in the group's
 * expanded register before the refresh is requested.
 */
#include "quillmere/src/element_widgets/section/section_widget.h"

#include <QLabel>

#include "quillmere/src/element_widgets/container_element/titled_body.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/text_style_manager.h"
#include "quillmere/src/reusable_widgets/custom_expansion_tile.h"
#include "quillmere/src/reusable_widgets/invisible_widget.h"

namespace quillmere {

namespace {

// Rounds the size chosen for the device to whole pixels, since QMargins takes integers.
int bySize(const ElementContext& context, double usual, double tabletPortrait) {
    return qRound(
        DisplayDeviceManager::getSizeByOrientationAndDeviceType(context, usual, tabletPortrait));
}

}  // namespace

QWidget* SectionWidget::buildContainerElement(QWidget* current) {
    const int s = bySize(context(), 4, 8);
    ElementColumn* body = buildChildren();
    body->setInsets(QMargins(s, 16, s, 0));
    const QString title = layoutGroupModel().title().value_or(QString());
    if (!title.isEmpty() && layoutGroupModel().isCollapsible()) {
        return buildCollapsible(current, body);
    }
    body->setBackground(std::nullopt);
    auto* titled = qobject_cast<TitledBody*>(current);
    // Comparing the body also catches a TitledBody left by the collapsible form, which wraps the
    // tile and not the body itself.
    if (!titled || titled->body() != body) {
        titled = new TitledBody(this);
        titled->setBody(body);
    }
    titled->setTitle(title, context().theme().textTheme.bodyMedium);
    titled->setBottomGap(0);
    return titled;
}

QWidget* SectionWidget::buildCollapsible(QWidget* current, ElementColumn* body) {
    body->setBackground(QColor(Qt::white));
    auto* framed = qobject_cast<TitledBody*>(current);
    // The frame is reused only while it wraps the current tile. One left by the plain form holds
    // the body directly, so frame and tile are then both made anew.
    if (!framed || !tile_ || framed->body() != tile_) {
        framed = new TitledBody(this);
        tile_ = makeTile(body);
        framed->setBody(tile_);
    }
    const EngineTheme::ColorScheme& colors = context().theme().colorScheme;
    const bool error = !countedErrorMessageDisplay().isEmpty();
    tile_->setHeaderBorder(error ? std::optional<BoxBorder>(BoxBorder{colors.onError, 2.0})
                                 : std::nullopt);
    tile_->setBackgroundColors(colors.primaryDark, colors.primary);
    const int h = bySize(context(), 12, 16);
    const int v = bySize(context(), 2, 8);
    tile_->setHeaderInsets(QMargins(h, v, h, v));
    const TextStyle style =
        TextStyleManager::getTextStyle(context(), context().theme().textTheme.titleMedium,
                                       context().theme().textTheme.titleMedium, QColor(Qt::white));
    title_->setText(layoutGroupModel().title().value_or(QString()));
    title_->setFont(style.toFont(title_->font()));
    QPalette ink = title_->palette();
    // QLabel draws plain text in the palette's WindowText colour; the font set above carries no
    // colour, so white has to be set here.
    ink.setColor(QPalette::WindowText, Qt::white);
    title_->setPalette(ink);
    // The title already stands in the tile's header, so the frame's own is left empty to avoid
    // showing it twice.
    framed->setTitle(QString(), context().theme().textTheme.bodyMedium);
    framed->setBottomGap(bySize(context(), 16, 20));
    return framed;
}

CustomExpansionTile* SectionWidget::makeTile(QWidget* body) {
    title_ = new QLabel();
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    CustomExpansionTile::Settings settings;
    settings.headerCornerRadius = 4.0;
    settings.title = title_;
    // An invisible widget fills the trailing place, so the header shows no icon there.
    settings.trailing = new InvisibleWidget();
    settings.body = body;
    // Sections always start open.
    settings.initiallyExpanded = true;
    settings.shape = CustomExpansionTile::EdgeLines{};
    settings.collapsedShape = CustomExpansionTile::EdgeLines{};
    settings.pageStorage = context().pageStorage();
    settings.storageKey = fullId();
    settings.onExpansionChanged = [this](bool open) {
        onTileToggled(open);
    };
    return new CustomExpansionTile(std::move(settings), context().theme());
}

void SectionWidget::onTileToggled(bool open) {
    mutableGroup().expandedRegister().setValue(open);
    requestRefresh();
}

}  // namespace quillmere
