#pragma once

namespace tarnwell {

// The job list's state holder as other tabs reach it: put back into its first state, so that
// its next build loads the jobs again. The job feature registers it in the service locator;
// until then there is no job list to reset.
class IResettableJobList {
public:
    virtual ~IResettableJobList() = default;
    virtual void resetJobListState() = 0;
};

}  // namespace tarnwell
