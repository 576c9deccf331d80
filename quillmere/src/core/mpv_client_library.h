#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace quillmere {

// The few libmpv calls the engine (and the camera plug-in's replay) makes, resolved when a video
// is first handled. The library
// pulls in the whole media stack; loading it only then keeps every program that never shows a
// video, and its start, free of it.
struct MpvClientLibrary {
    decltype(&mpv_create) create = nullptr;
    decltype(&mpv_initialize) initialize = nullptr;
    decltype(&mpv_terminate_destroy) terminateDestroy = nullptr;
    decltype(&mpv_set_option_string) setOptionString = nullptr;
    decltype(&mpv_command) command = nullptr;
    decltype(&mpv_command_ret) commandRet = nullptr;
    decltype(&mpv_wait_event) waitEvent = nullptr;
    decltype(&mpv_free_node_contents) freeNodeContents = nullptr;
    decltype(&mpv_get_property) getProperty = nullptr;
    decltype(&mpv_wakeup) wakeup = nullptr;
    decltype(&mpv_set_property_string) setPropertyString = nullptr;
    decltype(&mpv_client_api_version) clientApiVersion = nullptr;
    decltype(&mpv_render_context_create) renderContextCreate = nullptr;
    decltype(&mpv_render_context_set_update_callback) renderContextSetUpdateCallback = nullptr;
    decltype(&mpv_render_context_update) renderContextUpdate = nullptr;
    decltype(&mpv_render_context_render) renderContextRender = nullptr;
    decltype(&mpv_render_context_free) renderContextFree = nullptr;

    using Player = std::unique_ptr<mpv_handle, decltype(&mpv_terminate_destroy)>;
    using Options = std::initializer_list<std::pair<const char*, const char*>>;

    // The loaded library, or nullptr (logged once) when it or one of its calls is missing.
    // Safe to call from any thread.
    static const MpvClientLibrary* instance();

    // A started player for pictures only: no user configuration, scripts or key bindings, no
    // window, no sound; with the further options. Empty when it cannot start.
    Player openPictureOnlyPlayer(Options options) const;
    // A started player that shows its pictures through a render context and plays its sound on
    // libmpv's own output: no user configuration, scripts or key bindings, paused, and a file
    // stays loaded at its end. Empty when it cannot start.
    Player openPlaybackPlayer() const;

private:
    Player openPlayer(Options base, Options options) const;
};

}  // namespace quillmere
