#pragma once

#include <optional>

#include "core/presentation/widgets/root_container/root_container_type.h"

namespace tarnwell {

// What every window host shows. States carry no page: a host always shows its own page.
class WindowState {
public:
    enum class Kind { initial, opened, closeAll, closeTarget };

    Kind kind() const { return kind_; }
    // The page type a close-target state hides; nothing in the other states.
    const std::optional<RootContainerType>& targetType() const { return targetType_; }

protected:
    explicit WindowState(Kind kind, std::optional<RootContainerType> targetType = std::nullopt)
        : kind_(kind), targetType_(std::move(targetType)) {}

private:
    Kind kind_;
    std::optional<RootContainerType> targetType_;
};

}  // namespace tarnwell
