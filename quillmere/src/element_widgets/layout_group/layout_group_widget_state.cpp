/*
 * Builds a layout group as either a collapsible card or a plain titled body, chosen by the model
 * on each build. setUp settles the open state once and gives it to both the icon flag and the
 * group's register; from then on a toggle of the tile updates both and asks for a refresh. Builds
 * reuse the widget already in place when it has the right kind and only restyle it, so the tile
 * and its header widgets live across refreshes. The error state changes the card's shadow and
 * border.
 */
#include "quillmere/src/element_widgets/layout_group/layout_group_widget_state.h"

#include <QLabel>

#include "quillmere/src/element_widgets/container_element/titled_body.h"
#include "quillmere/src/element_widgets/layout_group/layout_group_level.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/global/text_style_manager.h"
#include "quillmere/src/reusable_widgets/custom_expansion_tile.h"
#include "quillmere/src/reusable_widgets/invisible_widget.h"
#include "quillmere/src/reusable_widgets/shadow_card.h"
#include "quillmere/src/reusable_widgets/svg_icon_view.h"

namespace quillmere {

namespace {

const QString kDefaultTitle = QStringLiteral("Default Section Title");

}  // namespace

// fromRgbF takes fractions from 0 to 1, hence the division by 255. The last argument is opacity:
// half for the error shadow, 0.35 for the usual one.
const QColor LayoutGroupWidgetState::kErrorShadow =
    QColor::fromRgbF(0xBA / 255.0f, 0x04 / 255.0f, 0x50 / 255.0f, 0.5f);
const QColor LayoutGroupWidgetState::kShadow =
    QColor::fromRgbF(0x4C / 255.0f, 0x24 / 255.0f, 0x80 / 255.0f, 0.35f);

TextStyle LayoutGroupWidgetState::groupTitleStyle(const ElementContext& context) {
    const TextStyle phone{QStringLiteral("Montserrat"), 600, 16, 1.25, std::nullopt};
    return TextStyleManager::getTextStyle(context, phone, phone.copyWith(20, 1.2),
                                          QColor(0x78, 0x27, 0xFF));
}

void LayoutGroupWidgetState::paintLabel(QLabel& label, const QString& text,
                                        const TextStyle& style) {
    if (label.text() != text) {
        label.setText(text);
    }
    label.setFont(style.toFont(label.font()));
    // Inside a button a label would draw the button text colour instead.
    label.setForegroundRole(QPalette::WindowText);
    // A style without a colour leaves the palette alone, so the label keeps whatever ink it had
    // before.
    if (style.color) {
        QPalette ink = label.palette();
        ink.setColor(QPalette::WindowText, *style.color);
        label.setPalette(ink);
    }
}

void LayoutGroupWidgetState::setUp() {
    // The base is set up first; then one start value feeds both the icon and the register, so they
    // agree before the first build.
    ContainerElementWidgetState::setUp();
    const bool start = startState();
    iconFlag_ = start;
    group_.initLayoutGroupState(registryField(), start, childIds(), [this] { requestRefresh(); });
}

bool LayoutGroupWidgetState::startState() {
    if (const std::shared_ptr<PageStorage>& storage = context().pageStorage()) {
        const auto found = storage->constFind(fullId());
        // Presence of the key decides, not its value: a stored false must win over a model that
        // starts expanded. Without a storage, or without an entry for this id, the model decides.
        if (found != storage->constEnd()) {
            return found->toBool();
        }
    }
    return layoutGroupModel().startExpanded();
}

void LayoutGroupWidgetState::onTileToggled(bool open) {
    // The register and the icon flag change together before the refresh is requested, so the next
    // build draws the icon that matches the state others read.
    group_.expandedRegister().setValue(open);
    iconFlag_ = open;
    requestRefresh();
}

QWidget* LayoutGroupWidgetState::buildContainerElement(QWidget* current) {
    const int h =
        qRound(DisplayDeviceManager::getSizeByOrientationAndDeviceType(context(), 12, 16));
    const int v = qRound(DisplayDeviceManager::getSizeByOrientationAndDeviceType(context(), 2, 8));
    if (layoutGroupModel().isCollapsible()) {
        return buildCollapsible(current, h, v);
    }
    ElementColumn* body = buildIndentedContainerElement(h, h);
    body->setBackground(std::nullopt);
    // The cast fails when the current widget is null or a card left from a collapsible build, and
    // a new titled body is made then.
    auto* titled = qobject_cast<TitledBody*>(current);
    if (!titled) {
        titled = new TitledBody(this);
    }
    titled->setBody(body);
    // Here a missing title becomes empty text, unlike in the collapsible card, which falls back to
    // the default title.
    titled->setTitle(layoutGroupModel().title().value_or(QString()),
                     context().theme().textTheme.bodyMedium);
    return titled;
}

QWidget* LayoutGroupWidgetState::buildCollapsible(QWidget* current, int h, int v) {
    ElementColumn* body = buildIndentedContainerElement(h, h);
    body->setBackground(LayoutGroupLevel::backgroundColor(context()));
    auto* card = qobject_cast<ShadowCard*>(current);
    // Both the card and its tile must still exist to be reused, since the code below dereferences
    // the tile, icon and title. The body is handed to the tile only when the tile is made; later
    // builds change its look in place.
    if (!card || !tile_) {
        card = new ShadowCard(this);
        tile_ = makeTile(body, QMargins(h, v, h, v), 8, true);
        card->setContent(tile_);
    }
    const bool error = !countedErrorMessageDisplay().isEmpty();
    card->setShadowColor(error ? kErrorShadow : kShadow);
    card->setBorder(
        error ? std::optional<BoxBorder>(BoxBorder{context().theme().colorScheme.onError, 2.0})
              : std::nullopt);
    card->setFill(context().theme().colorScheme.surface);
    const QColor header = LayoutGroupLevel::headerColor(context());
    // Passing one colour for both states keeps the header's shade the same whether the tile is
    // open or closed.
    tile_->setBackgroundColors(header, header);
    tile_->setHeaderInsets(QMargins(h, v, h, v));
    // This replaces the expand_more icon that makeTile puts in at first, so a group that starts
    // open shows expand_less from its first build.
    icon_->setIcon(iconFlag_ ? IconManager::getExpandLess(context())
                             : IconManager::getExpandMore(context()));
    // A null title shows the default one; an empty one stays empty.
    paintLabel(*title_, layoutGroupModel().title().value_or(kDefaultTitle),
               groupTitleStyle(context()));
    return card;
}

CustomExpansionTile* LayoutGroupWidgetState::makeTile(QWidget* body, const QMargins& headerInsets,
                                                      int leadingGap, bool keepsOwnState) {
    // The icon and title are created without a parent and reach the tile through its settings.
    // They are also kept in QPointers, which become null if the widgets are destroyed, so that
    // later builds can restyle them.
    icon_ = new SvgIconView(IconManager::getExpandMore(context()));
    icon_->setContentsMargins(0, 0, leadingGap, 0);
    title_ = new QLabel();
    // Plain text keeps markup characters in a title visible as typed instead of having QLabel
    // interpret them.
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    CustomExpansionTile::Settings settings;
    settings.leading = icon_;
    settings.title = title_;
    settings.trailing = new InvisibleWidget();
    settings.body = body;
    // The tile opens according to the icon flag, so a tile made again after a toggle starts in the
    // state the user left.
    settings.initiallyExpanded = iconFlag_;
    settings.shape = CustomExpansionTile::EdgeLines{};
    settings.collapsedShape = CustomExpansionTile::EdgeLines{};
    settings.headerInsets = headerInsets;
    if (keepsOwnState) {
        settings.pageStorage = context().pageStorage();
        // This is the same key that startState looks up, so a state the tile stores under it is
        // found when the group is set up again.
        settings.storageKey = fullId();
    }
    settings.onExpansionChanged = [this](bool open) {
        onTileToggled(open);
    };
    return new CustomExpansionTile(std::move(settings), context().theme());
}

}  // namespace quillmere
