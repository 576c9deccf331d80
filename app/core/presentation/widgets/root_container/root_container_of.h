#pragma once

#include <optional>
#include <utility>

#include "root_container.h"

namespace tarnwell {

// A page over one record, of the type the page kind fixes (a job, a job's forms, a property).
template <typename Data>
class RootContainerOf : public RootContainer {
public:
    explicit RootContainerOf(Data containerData,
                             std::optional<ScreenName> currentScreenName = std::nullopt)
        : RootContainer(currentScreenName), containerData_(std::move(containerData)) {}

    const Data& containerData() const { return containerData_; }

protected:
    // For kinds that complete their record while they build from it.
    Data& mutableContainerData() { return containerData_; }

private:
    Data containerData_;
};

}  // namespace tarnwell
