/*
 * Answers read, write and delete on one method channel from a map in memory, noting each call
 * before answering it. The handler and the object share a single State: a test fills it or sets a
 * failure through state(), and callLog() turns the noted calls into short lines of text.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarnwell_channel/method_channel.h"

namespace tarnwell::testing {

// The secure key-value storage plug-in's channel, answered from memory.
class FakeKeyringPlugin {
public:
    struct State {
        std::map<std::string, std::string> entries;
        std::vector<channel::MethodCall> calls;
        // When set, every call answers this error code.
        std::optional<std::string> failWith;
    };

    explicit FakeKeyringPlugin(const TwMessenger* messenger)
        : channel_(messenger, "tarnwell/keyring_storage"), state_(std::make_shared<State>()) {
        // The handler captures the shared pointer rather than this, so the State lives as long as
        // the handler does.
        channel_.setMethodCallHandler(
            [state = state_](const channel::MethodCall& call, channel::MethodResult result) {
                // Noted ahead of the failure check, so refused and unknown calls appear in the log
                // too.
                state->calls.push_back(call);
                if (state->failWith) {
                    result.error(*state->failWith, "the keyring is locked");
                    return;
                }
                const std::string key = call.arguments.value("key", "");
                if (call.method == "read") {
                    auto found = state->entries.find(key);
                    // An absent key is answered with success and a default-built Json, not with an
                    // error.
                    result.success(found == state->entries.end() ? channel::Json()
                                                                 : channel::Json(found->second));
                } else if (call.method == "write") {
                    state->entries[key] = call.arguments.value("value", "");
                    result.success();
                } else if (call.method == "delete") {
                    // Erasing a key that is not there changes nothing and still succeeds.
                    state->entries.erase(key);
                    result.success();
                } else {
                    result.notImplemented();
                }
            });
    }
    ~FakeKeyringPlugin() { channel_.setMethodCallHandler({}); }
    FakeKeyringPlugin(const FakeKeyringPlugin&) = delete;
    FakeKeyringPlugin& operator=(const FakeKeyringPlugin&) = delete;

    State& state() { return *state_; }

    // The methods called so far, in order, with the key of each.
    std::vector<std::string> callLog() const {
        // A write under the key "pin" becomes "write pin"; the value written is left out.
        std::vector<std::string> log;
        for (const channel::MethodCall& call : state_->calls) {
            log.push_back(call.method + " " + call.arguments.value("key", ""));
        }
        return log;
    }

private:
    channel::MethodChannel channel_;
    std::shared_ptr<State> state_;
};

}  // namespace tarnwell::testing
