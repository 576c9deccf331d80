#pragma once

#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <optional>

#include "quillmere/src/form_widgets/form_container.h"
#include "quillmere/src/form_widgets/refresh_scheduler.h"
#include "quillmere/src/global/i_overlay_host.h"
#include "quillmere/src/registry/repeater_ancestry.h"
#include "quillmere/src/registry/view_context.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

class RepeaterLayoutGroup;
class RepeaterParent;

// Values kept by key for the life of a form's view, such as an expanded tile's state.
using PageStorage = QHash<QString, QVariant>;

// What an element view finds around it where it is built: the widget its view goes into, the
// size of the form's window (its device class), the theme, the enclosing layout group level and
// repeater instance, and the form's container, page storage and refresh scheduler. A container
// hands a copy with its own values down to each child. Its overlay is that of the parent's
// window.
class ElementContext final : public ViewContext, public IOverlayHost {
public:
    ElementContext(QWidget* parent, QSizeF windowSize, std::shared_ptr<const EngineTheme> theme);

    QSizeF viewSize() const override { return windowSize_; }
    // Made on the window when it has none yet; null without a parent.
    std::shared_ptr<IOverlayLayer> nearestOverlayLayer() const override;

    QWidget* parent() const { return parent_; }
    const EngineTheme& theme() const { return *theme_; }
    const std::shared_ptr<const EngineTheme>& sharedTheme() const { return theme_; }
    // None outside any layout group.
    std::optional<int> layoutGroupLevel() const { return layoutGroupLevel_; }
    // The ancestry of the nearest enclosing repeater instance; none outside repeaters.
    const std::optional<RepeaterAncestry>& repeaterParent() const { return repeaterParent_; }
    // The nearest enclosing repeater (its model) and repeater instance; none outside them.
    const std::shared_ptr<RepeaterParent>& repeater() const { return repeater_; }
    const std::shared_ptr<RepeaterLayoutGroup>& repeaterLayoutGroup() const {
        return repeaterLayoutGroup_;
    }
    FormContainer* formContainer() const { return formContainer_; }
    const std::shared_ptr<PageStorage>& pageStorage() const { return pageStorage_; }
    RefreshScheduler* scheduler() const { return scheduler_; }
    // How many element views enclose the one built here.
    int depth() const { return depth_; }

    ElementContext withParent(QWidget* parent) const;
    ElementContext withWindowSize(QSizeF windowSize) const;
    ElementContext withTheme(std::shared_ptr<const EngineTheme> theme) const;
    ElementContext withLayoutGroupLevel(std::optional<int> level) const;
    ElementContext withRepeaterParent(std::optional<RepeaterAncestry> parent) const;
    ElementContext withRepeater(std::shared_ptr<RepeaterParent> repeater) const;
    // The instance, with its ancestry as the repeater parent of what is built inside.
    ElementContext withRepeaterLayoutGroup(std::shared_ptr<RepeaterLayoutGroup> instance) const;
    ElementContext withFormContainer(FormContainer* container) const;
    ElementContext withPageStorage(std::shared_ptr<PageStorage> storage) const;
    ElementContext withScheduler(RefreshScheduler* scheduler) const;
    // The context of a view one level further in.
    ElementContext nested(QWidget* parent) const;

    // Whether what the views read differs: the device class and orientation of the window, the
    // theme and the enclosing values. The parent widget and the depth do not count.
    bool sameValues(const ElementContext& other) const;

private:
    QPointer<QWidget> parent_;
    QSizeF windowSize_;
    std::shared_ptr<const EngineTheme> theme_;
    std::optional<int> layoutGroupLevel_;
    std::optional<RepeaterAncestry> repeaterParent_;
    std::shared_ptr<RepeaterParent> repeater_;
    std::shared_ptr<RepeaterLayoutGroup> repeaterLayoutGroup_;
    QPointer<FormContainer> formContainer_;
    std::shared_ptr<PageStorage> pageStorage_;
    QPointer<RefreshScheduler> scheduler_;
    int depth_ = 0;
};

}  // namespace quillmere
