#pragma once

#include <mpv/client.h>

namespace quillmere {

// The few libmpv calls the engine makes, resolved when a video is first handled. The library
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

    // The loaded library, or nullptr (logged once) when it or one of its calls is missing.
    // Safe to call from any thread.
    static const MpvClientLibrary* instance();
};

}  // namespace quillmere
