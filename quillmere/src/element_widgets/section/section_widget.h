#pragma once

#include <QPointer>

#include "quillmere/src/element_widgets/layout_group/layout_group_widget_state.h"

namespace quillmere {

// "section": a band whose coloured header bar (the primary colour while closed, the dark
// primary while open, outlined in the error colour while a child errs) opens and closes a white
// body. Without a title it is its body alone and never collapses; it adds no nesting level.
class SectionWidget final : public LayoutGroupWidgetState {
    Q_OBJECT

public:
    using LayoutGroupWidgetState::LayoutGroupWidgetState;

    CustomExpansionTile* sectionTile() const { return tile_; }

protected:
    QWidget* buildContainerElement(QWidget* current) override;
    void onTileToggled(bool open) override;

private:
    QWidget* buildCollapsible(QWidget* current, ElementColumn* body);
    CustomExpansionTile* makeTile(QWidget* body);

    QPointer<CustomExpansionTile> tile_;
    QPointer<QLabel> title_;
};

}  // namespace quillmere
