#pragma once

#include <QUuid>
#include <memory>

#include "quillmere/src/registry/element_view.h"

namespace quillmere {

// The container the facade puts around a form's view: a new key on every build, so every build
// is a fresh view subtree.
class KeyedView final : public ElementView {
public:
    KeyedView(QUuid key, std::unique_ptr<ElementView> child)
        : key_(key), child_(std::move(child)) {}

    const QUuid& key() const { return key_; }
    ElementView* child() const { return child_.get(); }

private:
    QUuid key_;
    std::unique_ptr<ElementView> child_;
};

}  // namespace quillmere
