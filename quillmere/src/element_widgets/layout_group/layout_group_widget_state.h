#pragma once

#include <QLabel>
#include <QPointer>

#include "quillmere/src/element_widgets/container_element/container_element_widget_state.h"
#include "quillmere/src/element_widgets/layout_group/layout_group_property.h"
#include "quillmere/src/font/text_style.h"
#include "quillmere/src/mixins/layout_group_mixin.h"
#include "quillmere/src/reusable_widgets/custom_expansion_tile.h"
#include "quillmere/src/reusable_widgets/svg_icon_view.h"

namespace quillmere {

// Layout groups: a container with an open state under "<fullId>~!expanded" and the list of its
// children in error under "<fullId>~!error" (LayoutGroupMixin). Collapsible, it is a card over
// a shadow (in the error colour while a child errs) around a tile whose header shows
// expand_less while open and expand_more while closed, and the group's title; its indented body
// is shaded by nesting depth and stays built while closed. Not collapsible, it shows its title
// as plain text above its body.
class LayoutGroupWidgetState : public ContainerElementWidgetState {
    Q_OBJECT

public:
    // The shadow of a group's card, in error and not.
    static const QColor kErrorShadow;
    static const QColor kShadow;

    using ContainerElementWidgetState::ContainerElementWidgetState;

    // Group titles: Montserrat 600, 16 (20 on a tablet in portrait), in #7827FF.
    static TextStyle groupTitleStyle(const ElementContext& context);
    // The text (set only when it differs, so a selection survives), font and colour.
    static void paintLabel(QLabel& label, const QString& text, const TextStyle& style);

    const LayoutGroupMixin& group() const { return group_; }
    int errorCount() const { return group_.errorCount(); }
    QString countedErrorMessageDisplay() const {
        return LayoutGroupMixin::errorMessage(errorCount());
    }
    // Which leading icon the header shows: expand_less when true.
    bool iconFlag() const { return iconFlag_; }
    CustomExpansionTile* tile() const { return tile_; }

protected:
    void setUp() override;
    QWidget* buildContainerElement(QWidget* current) override;

    // The open state at start: the one a tile made before in this place kept, else the model's.
    virtual bool startState();
    // Opened or closed by the user.
    virtual void onTileToggled(bool open);

    // The tile of a collapsible group: the leading icon (with the gap to its right) and title
    // label of the header, no trailing control. keepsOwnState: the open state is kept in the
    // page storage, so a tile made again in the same place keeps it.
    CustomExpansionTile* makeTile(QWidget* body, const QMargins& headerInsets, int leadingGap,
                                  bool keepsOwnState);
    QLabel* headerTitle() const { return title_; }
    SvgIconView* headerIcon() const { return icon_; }

    const LayoutGroupProperty& layoutGroupModel() { return model<LayoutGroupProperty>(); }
    LayoutGroupMixin& mutableGroup() { return group_; }

private:
    QWidget* buildCollapsible(QWidget* current, int h, int v);

    LayoutGroupMixin group_;
    bool iconFlag_ = true;
    QPointer<CustomExpansionTile> tile_;
    QPointer<QLabel> title_;
    QPointer<SvgIconView> icon_;
};

}  // namespace quillmere
