#pragma once

#include <QCoroTask>
#include <QString>

#include "quillmere/src/core/device_service_error.h"
#include "task_outcome.h"

namespace tarnwell::testing {

// The code of the device service's error that the task ends with; "(answered)" when it ends
// well.
template <typename T>
QString deviceErrorCodeOf(QCoro::Task<T> task) {
    try {
        finish(std::move(task));
    } catch (const quillmere::DeviceServiceError& error) {
        return error.code();
    }
    return QStringLiteral("(answered)");
}

}  // namespace tarnwell::testing
