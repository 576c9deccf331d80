#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <memory>
#include <optional>

#include "quillmere/src/element_widgets/layout_group/layout_group_widget_state.h"
#include "quillmere/src/element_widgets/repeater_layout_group/repeater_layout_group.h"
#include "quillmere/src/element_widgets/repeater_layout_group/repeater_layout_group_property.h"
#include "quillmere/src/element_widgets/repeater_layout_group/rounded_bottom_panel.h"
#include "quillmere/src/reusable_widgets/custom_expansion_tile.h"
#include "quillmere/src/reusable_widgets/shadow_card.h"
#include "quillmere/src/reusable_widgets/svg_icon_view.h"

namespace quillmere {

class RemoveRepeatDialog;
class RepeaterInstanceConfiguration;
class RepeaterState;

// "repeater_layout_group": one instance of the repeater around it, as a card with a violet
// strip over a tile whose header shows the instance's title (or the model's heading) and a
// remove button, and whose body holds the instance's questions under the instance's key
// prefix. The tile opens in the state the model holds; toggles go to the model and to
// "<prefix>instance~!expanded". A completed form offers no removal. Without a repeater around
// it, an index, or an instance of that number in the model, it shows nothing.
class RepeaterLayoutGroupWidget final : public LayoutGroupWidgetState {
    Q_OBJECT

public:
    static inline const QString kInstanceId = QStringLiteral("instance");

    using LayoutGroupWidgetState::LayoutGroupWidgetState;
    ~RepeaterLayoutGroupWidget() override;

    // The instance's number while the model holds it.
    std::optional<qint64> instanceIndex();
    const std::shared_ptr<RepeaterLayoutGroup>& instance() const { return instance_; }
    CustomExpansionTile* instanceTile() const { return tile_; }
    ShadowCard* card() const { return card_; }
    QLabel* titleLabel() const { return headerTitle(); }
    // Null while the header offers no removal.
    QAbstractButton* removeButton() const;
    bool widgetIsReadonly() const;

    // The remove dialog for the instance; its "Yes, remove" calls deleteRepeat.
    RemoveRepeatDialog* showRemoveRepeatAlertDialog(const QString& title, const QString& message,
                                                    qint64 index);
    // Removes the instance through the model, unless the form is completed by now.
    void deleteRepeat(qint64 index);

protected:
    void setUp() override;
    bool startState() override;
    void onTileToggled(bool open) override;
    QWidget* buildContainerElement(QWidget* current) override;
    ElementContext childContext(QWidget* parent, std::optional<int> level) const override;

private:
    enum class Trailing { none, expandIcon, removeButton, empty };

    RepeaterState* repeaterState() const;
    const RepeaterLayoutGroupProperty& instanceModel() {
        return model<RepeaterLayoutGroupProperty>();
    }
    QWidget* buildInstanceChild(const RepeaterInstanceConfiguration& configuration);
    void makeFrame(QWidget* body, int h, int v);
    void updateTrailing(qint64 index);
    bool isRepeaterDeletable(qint64 index) const;

    std::shared_ptr<RepeaterLayoutGroup> instance_;
    QPointer<ShadowCard> card_;
    QPointer<RoundedBottomPanel> area_;
    QPointer<CustomExpansionTile> tile_;
    QPointer<QAbstractButton> remove_;
    Trailing trailing_ = Trailing::none;
};

}  // namespace quillmere
