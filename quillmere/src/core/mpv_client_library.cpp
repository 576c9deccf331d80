/*
 * Loads libmpv at run time, fills a table of its functions and starts players configured for one
 * of two uses. The first call of instance() does the loading, and later calls return the same
 * table or the same null. Both public open methods hand a fixed set of options to openPlayer(),
 * which creates, configures and initialises the handle in that order.
 */
#include "quillmere/src/core/mpv_client_library.h"

#include <QDebug>
#include <QLibrary>
#include <memory>

namespace quillmere {

namespace {

// Passed to QLibrary as the major version, so on Linux it looks for libmpv.so.2.
constexpr int kMpvSoVersion = 2;

// The function type is deduced from the table's field, so the cast follows the declaration in
// libmpv's header.
template <typename Function>
bool resolveCall(QLibrary& library, const char* name, Function& call) {
    call = reinterpret_cast<Function>(library.resolve(name));
    if (call == nullptr) {
        qWarning().noquote() << "libmpv lacks" << name << "- videos cannot be read";
    }
    return call != nullptr;
}

std::unique_ptr<const MpvClientLibrary> loadMpvClientLibrary() {
    // Never unloaded: the calls are used until the process ends.
    auto* library = new QLibrary(QStringLiteral("mpv"), kMpvSoVersion);
    if (!library->load()) {
        qWarning().noquote() << "videos cannot be read:" << library->errorString();
        delete library;
        return nullptr;
    }
    auto calls = std::make_unique<MpvClientLibrary>();
    // The chain stops at the first call that is missing, so only that one is logged. A new field
    // in the table needs its own line here, or it stays null.
    const bool complete =
        resolveCall(*library, "mpv_create", calls->create)
        && resolveCall(*library, "mpv_initialize", calls->initialize)
        && resolveCall(*library, "mpv_terminate_destroy", calls->terminateDestroy)
        && resolveCall(*library, "mpv_set_option_string", calls->setOptionString)
        && resolveCall(*library, "mpv_command", calls->command)
        && resolveCall(*library, "mpv_command_ret", calls->commandRet)
        && resolveCall(*library, "mpv_wait_event", calls->waitEvent)
        && resolveCall(*library, "mpv_free_node_contents", calls->freeNodeContents)
        && resolveCall(*library, "mpv_get_property", calls->getProperty)
        && resolveCall(*library, "mpv_wakeup", calls->wakeup)
        && resolveCall(*library, "mpv_set_property_string", calls->setPropertyString)
        && resolveCall(*library, "mpv_client_api_version", calls->clientApiVersion)
        && resolveCall(*library, "mpv_render_context_create", calls->renderContextCreate)
        && resolveCall(*library, "mpv_render_context_set_update_callback",
                       calls->renderContextSetUpdateCallback)
        && resolveCall(*library, "mpv_render_context_update", calls->renderContextUpdate)
        && resolveCall(*library, "mpv_render_context_render", calls->renderContextRender)
        && resolveCall(*library, "mpv_render_context_free", calls->renderContextFree);
    if (!complete) {
        return nullptr;
    }
    return calls;
}

}  // namespace

// Options is a view of the caller's braced list, valid during this call but not to be stored. The
// returned pointer carries terminateDestroy as its deleter, so dropping the player shuts it down.
MpvClientLibrary::Player MpvClientLibrary::openPlayer(Options base, Options options) const {
    Player player(create(), terminateDestroy);
    if (!player) {
        return player;
    }
    // Options go in before initialize(), because settings such as "config" are acted on while
    // libmpv starts. The base set comes first, so a further option of the same name replaces it.
    for (const Options& set : {base, options}) {
        for (const auto& [name, value] : set) {
            setOptionString(player.get(), name, value);
        }
    }
    // A handle that fails to start is destroyed at once, and the caller gets an empty player.
    if (initialize(player.get()) < 0) {
        player.reset();
    }
    return player;
}

MpvClientLibrary::Player MpvClientLibrary::openPictureOnlyPlayer(Options options) const {
    return openPlayer({{"config", "no"},
                       {"terminal", "no"},
                       {"load-scripts", "no"},
                       {"ytdl", "no"},
                       {"input-default-bindings", "no"},
                       {"vo", "null"},
                       {"ao", "null"},
                       {"aid", "no"}},
                      options);
}

// "vo" set to "libmpv" sends the pictures to a render context instead of a window. "idle" keeps
// the player running while no file is loaded, and "keep-open" holds the file at its end so that it
// can be sought again.
MpvClientLibrary::Player MpvClientLibrary::openPlaybackPlayer() const {
    return openPlayer({{"config", "no"},
                       {"terminal", "no"},
                       {"load-scripts", "no"},
                       {"ytdl", "no"},
                       {"osc", "no"},
                       {"input-default-bindings", "no"},
                       {"input-vo-keyboard", "no"},
                       {"vo", "libmpv"},
                       {"hwdec", "no"},
                       {"sid", "no"},
                       {"idle", "yes"},
                       {"pause", "yes"},
                       {"keep-open", "yes"}},
                      {});
}

// A static local is initialised once even when threads race here. A failed load is kept too, so it
// is not tried again until the process restarts.
const MpvClientLibrary* MpvClientLibrary::instance() {
    static const std::unique_ptr<const MpvClientLibrary> library = loadMpvClientLibrary();
    return library.get();
}

}  // namespace quillmere
