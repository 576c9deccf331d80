#pragma once

class QWidget;

namespace tarnwell {

// Returns the job list to its first state: both page stacks emptied, every details state
// manager inactive, the job list state holder reset and, on a tablet, panel one alone. The job
// feature registers it in the service locator; until then nothing needs resetting.
class IJobListStateResetter {
public:
    virtual ~IJobListStateResetter() = default;
    virtual void resetJobListStates(QWidget* context) = 0;
};

}  // namespace tarnwell
