#pragma once

#include <cstdint>

namespace tarnwell {

// Closes the pages of a job that is no longer on the device (uploaded, finished on the server,
// deleted, or found missing by an action): its details page and its forms page, in the drawer,
// the side window and the split panels of every device class, and in the page stacks from
// which a later screen or a turn would show them again. The job list lets go of it as its
// selected job, and a job list on screen reloads. Nothing is saved and no close callback is
// asked: the job's answers went with it.
//
// Pages of other records stay, unless one of the job's pages was the one shown: then every
// details host closes. Runs on the UI thread.
class JobPagesCloser {
public:
    static void closePagesOf(std::int64_t jobId);
};

}  // namespace tarnwell
