#pragma once

#include <cstdint>

namespace tarnwell {

class IActionButton;
class IDetailsWidget;

// Makes the job page's action buttons that belong to other features (showing the job on the map
// or in the list, deleting it), so the page does not depend on them. Each button is new and
// unparented; the page that asks takes it.
class IJobPageActionButtonFactory {
public:
    virtual ~IJobPageActionButtonFactory() = default;

    virtual IActionButton* makeMapButton(std::int64_t jobId) const = 0;
    virtual IActionButton* makeJobListButton(std::int64_t jobId) const = 0;
    virtual IActionButton* makeDeleteJobButton(std::int64_t jobId,
                                               IDetailsWidget* detailsWidget) const = 0;
};

}  // namespace tarnwell
