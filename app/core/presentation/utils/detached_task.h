#pragma once

#include <QCoroTask>

namespace tarnwell {

// Lets a task run on without anyone awaiting it. What it throws is written to the developer
// log instead of leaving the task, since nobody is there to catch it.
void runDetached(QCoro::Task<void> task);

}  // namespace tarnwell
