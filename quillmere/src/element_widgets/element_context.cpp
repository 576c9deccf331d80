/*
 * Derives one set of surroundings from another. Each method whose name starts with "with" copies
 * the whole context, changes the copy and returns it, so a container can alter what a child sees
 * while its own context stays as it was. The copies are shallow: theme, repeater, page storage and
 * the like are shared with the original. sameValues then compares two contexts to tell whether
 * anything the views read has changed.
 */
#include "quillmere/src/element_widgets/element_context.h"

#include "quillmere/src/element_widgets/repeater_layout_group/repeater_layout_group.h"

#include "quillmere/src/form_widgets/form_container.h"
#include "quillmere/src/form_widgets/refresh_scheduler.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/reusable_widgets/overlay_layer_widget.h"

namespace quillmere {

namespace {

// What of the window's size views read: its device class and orientation.
bool sameDeviceShape(const ElementContext& left, const ElementContext& right) {
    // Sizes are compared by what they lead to, not by pixels: a resize that keeps the device type
    // and the portrait flag leaves sameValues true.
    return DisplayDeviceManager::getDeviceType(left) == DisplayDeviceManager::getDeviceType(right)
           && DisplayDeviceManager::isTabletPortrait(left)
                  == DisplayDeviceManager::isTabletPortrait(right);
}

}  // namespace

// A null theme is replaced by a default one, because theme() and sameValues dereference theme_
// without a check.
ElementContext::ElementContext(QWidget* parent, QSizeF windowSize,
                               std::shared_ptr<const EngineTheme> theme)
    : parent_(parent),
      windowSize_(windowSize),
      theme_(theme ? std::move(theme) : std::make_shared<const EngineTheme>()) {
}

std::shared_ptr<IOverlayLayer> ElementContext::nearestOverlayLayer() const {
    OverlayLayerWidget* overlay = OverlayLayerWidget::of(parent_);
    return overlay ? overlay->layer() : nullptr;
}

ElementContext ElementContext::withParent(QWidget* parent) const {
    ElementContext copy = *this;
    copy.parent_ = parent;
    return copy;
}

ElementContext ElementContext::withWindowSize(QSizeF windowSize) const {
    ElementContext copy = *this;
    copy.windowSize_ = windowSize;
    return copy;
}

ElementContext ElementContext::withTheme(std::shared_ptr<const EngineTheme> theme) const {
    ElementContext copy = *this;
    // Null keeps the theme already held, where null given to withScheduler or withPageStorage
    // clears the value.
    if (theme) {
        copy.theme_ = std::move(theme);
    }
    return copy;
}

ElementContext ElementContext::withLayoutGroupLevel(std::optional<int> level) const {
    ElementContext copy = *this;
    copy.layoutGroupLevel_ = level;
    return copy;
}

ElementContext ElementContext::withRepeaterParent(std::optional<RepeaterAncestry> parent) const {
    ElementContext copy = *this;
    copy.repeaterParent_ = std::move(parent);
    return copy;
}

ElementContext ElementContext::withRepeater(std::shared_ptr<RepeaterParent> repeater) const {
    ElementContext copy = *this;
    copy.repeater_ = std::move(repeater);
    return copy;
}

ElementContext ElementContext::withRepeaterLayoutGroup(
    std::shared_ptr<RepeaterLayoutGroup> instance) const {
    ElementContext copy = *this;
    // The ancestry has to be read before the instance is moved away below. A null instance clears
    // repeaterLayoutGroup_ but leaves repeaterParent_ as it was.
    if (instance) {
        copy.repeaterParent_ = instance->field().parents();
    }
    copy.repeaterLayoutGroup_ = std::move(instance);
    return copy;
}

ElementContext ElementContext::withFormContainer(FormContainer* container) const {
    ElementContext copy = *this;
    copy.formContainer_ = container;
    return copy;
}

ElementContext ElementContext::withPageStorage(std::shared_ptr<PageStorage> storage) const {
    ElementContext copy = *this;
    copy.pageStorage_ = std::move(storage);
    return copy;
}

ElementContext ElementContext::withScheduler(RefreshScheduler* scheduler) const {
    ElementContext copy = *this;
    copy.scheduler_ = scheduler;
    return copy;
}

// Only this method raises the depth: from a context at depth 2 it gives 3, while withParent alone
// stays at 2.
ElementContext ElementContext::nested(QWidget* parent) const {
    ElementContext copy = withParent(parent);
    copy.depth_ = depth_ + 1;
    return copy;
}

bool ElementContext::sameValues(const ElementContext& other) const {
    // Themes are compared by content, so two equal themes made separately match. Repeater, page
    // storage, container and scheduler are compared by identity: another storage object with the
    // same entries counts as a difference.
    return sameDeviceShape(*this, other) && *theme_ == *other.theme_
           && layoutGroupLevel_ == other.layoutGroupLevel_
           && repeaterParent_ == other.repeaterParent_ && repeater_ == other.repeater_
           && repeaterLayoutGroup_ == other.repeaterLayoutGroup_
           && formContainer_ == other.formContainer_ && pageStorage_ == other.pageStorage_
           && scheduler_ == other.scheduler_;
}

}  // namespace quillmere
