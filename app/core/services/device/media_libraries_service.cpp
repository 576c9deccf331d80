/*
 * Asks the media plug-in for its client version and shares one answer among the callers. The first
 * ensureInitialized stores a future and starts askPlugin; later calls, even those made while the
 * question is open, await that same future.
 */
#include "media_libraries_service.h"

#include <QCoroFuture>
#include <QDebug>
#include <QPromise>
#include <memory>

#include "device_plugin_call.h"
#include "quillmere/src/core/device_service_error.h"

namespace tarnwell {

namespace {

// The slot is static within a function and so belongs to the process, not to one service object.
std::optional<QFuture<std::optional<unsigned long>>>& mediaLibrariesAnswer() {
    static std::optional<QFuture<std::optional<unsigned long>>> answer;
    return answer;
}

// Holds the promise through a shared pointer, because this coroutine runs on after the caller's
// frame may have ended.
[[nodiscard]] QCoro::Task<void> fulfilMediaLibraries(
    std::shared_ptr<QPromise<std::optional<unsigned long>>> promise,
    QCoro::Task<std::optional<unsigned long>> asking) {
    const std::optional<unsigned long> version = co_await std::move(asking);
    promise->addResult(version);
    promise->finish();
}

}  // namespace

QCoro::Task<std::optional<unsigned long>> MediaLibrariesService::ensureInitialized() {
    std::optional<QFuture<std::optional<unsigned long>>>& answer = mediaLibrariesAnswer();
    if (!answer) {
        auto promise = std::make_shared<QPromise<std::optional<unsigned long>>>();
        promise->start();
        // The future is stored before the plug-in is asked, so a second call in the meantime does
        // not ask again.
        answer = promise->future();
        // The task may be dropped: a QCoro task starts at once and runs on without its handle.
        static_cast<void>(fulfilMediaLibraries(promise, askPlugin()));
    }
    // A copy of the future keeps this wait valid even if resetForTests empties the slot meanwhile.
    QFuture<std::optional<unsigned long>> shared = *answer;
    const std::optional<unsigned long> version = co_await shared;
    co_return version;
}

void MediaLibrariesService::resetForTests() {
    mediaLibrariesAnswer().reset();
}

QCoro::Task<std::optional<unsigned long>> MediaLibrariesService::askPlugin() {
    try {
        const Json answer = co_await callDevicePlugin("tarnwell/media_libs", "ensureInitialized");
        const Json version = answer.value("mpvClientApiVersion", Json());
        // A missing or non-integer version falls through to nothing, as a failed call does; that
        // result is kept too, so the plug-in is not asked again.
        if (version.is_number_unsigned() || version.is_number_integer()) {
            co_return version.get<unsigned long>();
        }
    } catch (const quillmere::DeviceServiceError& error) {
        qDebug().noquote() << "Videos show no picture:" << error.what();
    }
    co_return std::nullopt;
}

}  // namespace tarnwell
