#pragma once

#include "core/presentation/widgets/figma/i_element_content.h"

namespace tarnwell {

class JobLocationsValueWidget;

// The row of the job's locations map: only its value view, shown unchanged.
class JobLocationsElementContent : public IElementContent {
public:
    explicit JobLocationsElementContent(std::shared_ptr<JobLocationsValueWidget> valueWidget);

    QWidget* build(const QWidget* context) const override;
};

}  // namespace tarnwell
