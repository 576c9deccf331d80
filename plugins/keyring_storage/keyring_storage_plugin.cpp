/*
 * Answers read, write and delete calls from the system's keychain. handle checks the method and
 * its arguments, builds the matching QKeychain job and passes it to runJob with the step to take
 * on success. The answer is given later, when the job reports that it has finished, so handle
 * returns before the caller has a result.
 */
#include "keyring_storage/keyring_storage_plugin.h"

#include <qt6keychain/keychain.h>

#include <memory>

#include "tarnwell_channel/method_channel.h"

using tarnwell::channel::Json;
using tarnwell::channel::MethodCall;
using tarnwell::channel::MethodChannel;
using tarnwell::channel::MethodResult;

namespace {

// Entries are filed under this service name together with their key: changing it would put those
// already stored out of reach.
constexpr char kService[] = "Tarnwell";

std::string errorCode(QKeychain::Error error) {
    switch (error) {
        case QKeychain::NoBackendAvailable:
            return "no_secure_store";
        case QKeychain::AccessDenied:
        case QKeychain::AccessDeniedByUser:
            return "access_denied";
        default:
            return "secure_store_failed";
    }
}

// Runs a keychain job and answers the call when it finishes. The insecure fallback stays off:
// without a secure store the call fails rather than writing secrets in the clear.
template <typename JobType, typename OnSuccess>
void runJob(JobType* job, MethodResult result, OnSuccess onSuccess) {
    job->setInsecureFallback(false);
    // The result must outlive this function, since the job finishes later; the shared pointer
    // keeps it for the callback. The job is not deleted here because QKeychain jobs delete
    // themselves after finishing by default.
    auto pending = std::make_shared<MethodResult>(std::move(result));
    QObject::connect(job, &QKeychain::Job::finished, job, [job, pending, onSuccess] {
        if (job->error() == QKeychain::NoError) {
            onSuccess(*pending);
        } else if (job->error() == QKeychain::EntryNotFound) {
            // A missing entry is no failure: a read answers null, which differs from a stored
            // empty text, and a delete of an absent key succeeds.
            pending->success(nullptr);
        } else {
            pending->error(errorCode(job->error()), job->errorString().toStdString());
        }
    });
    job->start();
}

bool hasTextArgument(const MethodCall& call, const char* name) {
    return call.arguments.is_object() && call.arguments.contains(name)
           && call.arguments[name].is_string();
}

// Call only after hasTextArgument has returned true for the same name: neither presence nor type
// is checked here.
QString textArgument(const MethodCall& call, const char* name) {
    return QString::fromStdString(call.arguments[name].get<std::string>());
}

void handle(const MethodCall& call, MethodResult result) {
    // An unknown method is "not implemented" whatever its arguments, as on every channel.
    if (call.method != "read" && call.method != "write" && call.method != "delete") {
        result.notImplemented();
        return;
    }
    if (!hasTextArgument(call, "key")) {
        result.error("bad_arguments", "A text \"key\" is required");
        return;
    }
    const QString key = textArgument(call, "key");
    if (call.method == "read") {
        auto* job = new QKeychain::ReadPasswordJob(kService);
        job->setKey(key);
        // The plain job pointer is still valid in the callback, which runs while the job is
        // emitting its finished signal.
        runJob(job, std::move(result),
               [job](MethodResult& pending) { pending.success(job->textData().toStdString()); });
    } else if (call.method == "write") {
        // Checked before the job is made, so a refused call leaves no unstarted job behind.
        if (!hasTextArgument(call, "value")) {
            result.error("bad_arguments", "A text \"value\" is required");
            return;
        }
        auto* job = new QKeychain::WritePasswordJob(kService);
        job->setKey(key);
        job->setTextData(textArgument(call, "value"));
        runJob(job, std::move(result), [](MethodResult& pending) { pending.success(); });
    } else {
        auto* job = new QKeychain::DeletePasswordJob(kService);
        job->setKey(key);
        runJob(job, std::move(result), [](MethodResult& pending) { pending.success(); });
    }
}

}  // namespace

extern "C" void KeyringStoragePluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    MethodChannel(registrar->messenger, "tarnwell/keyring_storage").setMethodCallHandler(handle);
}
