#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "software_video_output.h"
#include "tarnwell_channel/method_call.h"
#include "tarnwell_channel/method_result.h"
#include "tarnwell_engine/plugin_registrar.h"

namespace tarnwell::plugins {

// The video outputs of one engine, by id, on "tarnwell/media_video_output":
// "create" {"handle": the player's address in this process, "width", "height": the view} →
// {"id", "textureId"}; "setSize" {"id", "width", "height"}; "dispose" {"id"}, answered once the
// render context is freed. Each output's events come on "tarnwell/media_video_output/<id>".
// Calls naming an id that is not an output's are refused with "unknown_id".
class VideoOutputs {
public:
    static constexpr const char* kChannel = "tarnwell/media_video_output";

    explicit VideoOutputs(const TwPluginRegistrar& registrar);

    static void registerOn(const TwPluginRegistrar& registrar);

    void handle(const channel::MethodCall& call, channel::MethodResult result);

private:
    void create(const channel::Json& arguments, channel::MethodResult result);
    void setSize(const channel::Json& arguments, channel::MethodResult result);
    void dispose(const channel::Json& arguments, channel::MethodResult result);
    std::shared_ptr<SoftwareVideoOutput> find(const channel::Json& arguments);

    TwPluginRegistrar registrar_;
    std::mutex mutex_;
    std::map<std::int64_t, std::shared_ptr<SoftwareVideoOutput>> outputs_;
    std::int64_t nextId_ = 1;
};

}  // namespace tarnwell::plugins
