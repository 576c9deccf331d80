#pragma once

#include <memory>

#include "quillmere/src/registry/repeater_state.h"

namespace quillmere {

class ElementContext;

// What a repeater hands down to its add button and instance views: its model.
class RepeaterParent final {
public:
    explicit RepeaterParent(std::shared_ptr<RepeaterState> state) : state_(std::move(state)) {}

    RepeaterState& state() const { return *state_; }

    // The nearest repeater around; of() requires one (else std::logic_error).
    static RepeaterParent* maybeOf(const ElementContext& context);
    static RepeaterParent& of(const ElementContext& context);

private:
    std::shared_ptr<RepeaterState> state_;
};

}  // namespace quillmere
