#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "quillmere/src/element_widgets/accordion/accordion_panel_header.h"
#include "quillmere/src/element_widgets/layout_group/layout_group_widget_state.h"
#include "quillmere/src/registry/property_register.h"
#include "quillmere/src/reusable_widgets/expansion_panel_list.h"

namespace quillmere {

// "accordion": its accordion_child children as panels of which at most one is open, each
// header showing the child's title as written and the count of its children in error. The
// accordion records the open panel and keeps each child's "<child>~!expanded" in step with the
// panels' openings and closings; the panel at expandedIndex starts open. Children of other
// types are not shown, though their errors count in the accordion's own error value. Without
// accordion_child children it shows one "No Panels" placeholder.
class AccordionWidget final : public LayoutGroupWidgetState {
    Q_OBJECT

public:
    static inline const QString kPlaceholderValue = QStringLiteral("none");

    using LayoutGroupWidgetState::LayoutGroupWidgetState;
    ~AccordionWidget() override;

    bool hasLayoutGroups() { return !childrenOfType(kPanelType).empty(); }
    bool hasExpandedLayoutGroup() const { return expandedIndex_ >= 0; }
    int expandedIndex() const { return expandedIndex_; }
    // The accordion's repeater ancestry, then the id: the child's full key.
    QString childId(const QString& id) const { return parents().fullId(id); }
    ExpansionPanelList* panelList() const { return panels_; }

    // The panel list's call at each opening or closing.
    void registerExpandedPanel(int position, bool open);

protected:
    void setUp() override;
    bool startState() override;
    QWidget* buildContainerElement(QWidget* current) override;

private:
    static inline const QString kPanelType = QStringLiteral("accordion_child");

    void buildPanels(const Children& panelChildren);
    QString errorTextOf(const ElementData& child) const;

    std::vector<std::unique_ptr<PropertyRegister<bool>>> expandedRegisters_;
    int expandedIndex_ = -1;
    QPointer<ExpansionPanelList> panels_;
    std::vector<QPointer<AccordionPanelHeader>> headers_;
    std::vector<QPointer<QWidget>> bodies_;
};

}  // namespace quillmere
