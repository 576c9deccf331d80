/*
 * Shows the accordion_child children as header and body panels and records which one is open.
 * setUp makes an expanded register for each child and settles the starting index;
 * buildContainerElement then makes the card and the list, and buildPanels fills or refreshes them.
 * Later openings and closings come back from the list to registerExpandedPanel. Registers,
 * headers, bodies and panels are matched by position among these children, so their order must
 * agree.
 */
#include "quillmere/src/element_widgets/accordion/accordion_widget.h"

#include <QLabel>
#include <QVBoxLayout>
#include <limits>

#include "quillmere/src/element_widgets/accordion/accordion_panel_header.h"
#include "quillmere/src/element_widgets/accordion/accordion_property.h"
#include "quillmere/src/reusable_widgets/expansion_panel_list.h"
#include "quillmere/src/reusable_widgets/shadow_card.h"

namespace quillmere {

namespace {

const QColor kPanelBackground(0xFA, 0xFA, 0xFA);

// The layout is made here because the callers add their content through body->layout(), which
// would otherwise be null.
QWidget* panelBody(QWidget* parent) {
    auto* body = new QWidget(parent);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return body;
}

QWidget* placeholderBody() {
    QWidget* body = panelBody(nullptr);
    auto* text = new QLabel(QStringLiteral("No Panels have been defined"), body);
    text->setTextFormat(Qt::PlainText);
    text->setContentsMargins(16, 8, 16, 16);
    body->layout()->addWidget(text);
    return body;
}

// The title as written in the definition: an expression shows as it stands.
QString writtenTitle(const ElementData& child) {
    const Value* title = child.args().find(QStringLiteral("title"));
    return title && !title->isNull() ? title->toText() : QString();
}

}  // namespace

AccordionWidget::~AccordionWidget() = default;

bool AccordionWidget::startState() {
    return layoutGroupModel().startExpanded();
}

void AccordionWidget::setUp() {
    LayoutGroupWidgetState::setUp();
    const qint64 recorded = model<AccordionProperty>().expandedIndex();
    // The range is checked before narrowing, so a recorded index too large for int becomes -1
    // instead of some other number.
    expandedIndex_ = recorded < 0 || recorded > std::numeric_limits<int>::max()
                         ? -1
                         : static_cast<int>(recorded);
    const Children panelChildren = childrenOfType(kPanelType);
    for (const std::shared_ptr<ElementData>& child : panelChildren) {
        expandedRegisters_.push_back(std::make_unique<PropertyRegister<bool>>(
            RegistryField(child->id(), registry(), parents()), QStringLiteral("expanded")));
    }
    // With three children, 0 to 2 stand and 3 becomes -1. This must come before the index is used
    // on the registers below.
    if (expandedIndex_ >= static_cast<int>(panelChildren.size())) {
        expandedIndex_ = -1;
    }
    if (hasExpandedLayoutGroup()) {
        expandedRegisters_[static_cast<std::size_t>(expandedIndex_)]->setValue(true);
    }
}

// Opening panel 2 while 0 is recorded writes true for 2, then false for 0, and records 2 last,
// since the old index is needed to find the register to clear.
void AccordionWidget::registerExpandedPanel(int position, bool open) {
    if (position < 0 || position >= static_cast<int>(expandedRegisters_.size())) {
        return;  // the placeholder
    }
    expandedRegisters_[static_cast<std::size_t>(position)]->setValue(open);
    if (!open) {
        // Only the recorded panel's closing clears the index: a close report for 0 that arrives
        // after 2 was recorded must leave 2 in place.
        if (position == expandedIndex_) {
            expandedIndex_ = -1;
        }
        return;
    }
    if (hasExpandedLayoutGroup()) {
        expandedRegisters_[static_cast<std::size_t>(expandedIndex_)]->setValue(false);
    }
    expandedIndex_ = position;
}

QWidget* AccordionWidget::buildContainerElement(QWidget* current) {
    auto* card = qobject_cast<ShadowCard*>(current);
    // panels_ becomes null when the list is destroyed, so a card without its list is replaced too.
    // The stored headers and bodies were made for the old list and are dropped with it.
    if (!card || !panels_) {
        card = new ShadowCard(this);
        panels_ = new ExpansionPanelList(
            [this](int position, bool open) { registerExpandedPanel(position, open); });
        card->setContent(panels_);
        headers_.clear();
        bodies_.clear();
    }
    buildPanels(childrenOfType(kPanelType));
    return card;
}

void AccordionWidget::buildPanels(const Children& panelChildren) {
    if (panelChildren.empty()) {
        // The count alone cannot tell the placeholder from a single real child, so the panel's
        // value is compared as well. A placeholder already shown is left alone.
        if (panels_->panelCount() != 1 || panels_->valueAt(0) != kPlaceholderValue) {
            auto* header = new AccordionPanelHeader();
            header->setTitle(QStringLiteral("No Panels"));
            panels_->setPanels({{kPlaceholderValue, header, placeholderBody(), kPanelBackground}},
                               std::nullopt);
        }
        return;
    }
    const bool fresh = panels_->panelCount() != static_cast<int>(panelChildren.size())
                       || std::ranges::any_of(
                           bodies_, [](const QPointer<QWidget>& body) { return body.isNull(); });
    if (fresh) {
        headers_.clear();
        bodies_.clear();
        for (std::size_t index = 0; index < panelChildren.size(); ++index) {
            headers_.emplace_back(new AccordionPanelHeader());
            bodies_.emplace_back(panelBody(nullptr));
        }
    }
    // The bodies must exist by now, because each child's context is made from the body at the
    // child's position.
    const bool rebuilt =
        buildChildViews(panelChildren, [this](std::size_t index, const ElementData&) {
            return childContext(bodies_[index], std::nullopt);
        });
    const std::vector<QWidget*> views = childViews();
    for (std::size_t index = 0; index < views.size() && index < bodies_.size(); ++index) {
        // New views, and old ones whose body was replaced, go into their body here. Qt hides a
        // widget when its parent changes, hence the show().
        if (rebuilt || views[index]->parentWidget() != bodies_[index]) {
            bodies_[index]->layout()->addWidget(views[index]);
            views[index]->show();
        }
    }
    // Runs on reused headers too, so error counts stay current without setting the panels again.
    for (std::size_t index = 0; index < panelChildren.size(); ++index) {
        headers_[index]->setTitle(writtenTitle(*panelChildren[index]));
        headers_[index]->setErrorText(errorTextOf(*panelChildren[index]));
    }
    if (fresh) {
        std::vector<ExpansionPanelList::Panel> panels;
        for (std::size_t index = 0; index < panelChildren.size(); ++index) {
            panels.push_back({childId(panelChildren[index]->id()), headers_[index], bodies_[index],
                              kPanelBackground});
        }
        // Taken from the current index, not the one in the definition, so a panel the user opened
        // is still open after the panels are remade.
        std::optional<QString> open;
        if (hasExpandedLayoutGroup()) {
            open = childId(panelChildren[static_cast<std::size_t>(expandedIndex_)]->id());
        }
        panels_->setPanels(std::move(panels), open);
    }
}

// Finds the child's error register by its full key and turns the comma-separated value into a
// count: "a,b,c" gives 3. Without such a register the text is empty, which hides the subtitle.
QString AccordionWidget::errorTextOf(const ElementData& child) const {
    const QString key = childId(child.id()) + QStringLiteral("~!error");
    for (const std::unique_ptr<PropertyRegister<QString>>& errors : group().errorRegisters()) {
        if (errors->key() == key) {
            const QString value = errors->getValue().value_or(QString());
            // The empty value needs its own case, as splitting an empty string still yields one
            // part and would count as one error.
            return LayoutGroupMixin::errorMessage(
                value.isEmpty() ? 0 : static_cast<int>(value.split(QLatin1Char(',')).size()));
        }
    }
    return QString();
}

}  // namespace quillmere
