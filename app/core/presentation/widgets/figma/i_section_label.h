#pragma once

class QWidget;

namespace tarnwell {

// The label above a section's boxes. A description; build makes a new view at every call.
class ISectionLabel {
public:
    virtual ~ISectionLabel() = default;
    virtual QWidget* build(const QWidget* context) const = 0;
};

}  // namespace tarnwell
