#include "quillmere/src/core/mpv_client_library.h"

#include <QDebug>
#include <QLibrary>
#include <memory>

namespace quillmere {

namespace {

constexpr int kMpvSoVersion = 2;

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
        && resolveCall(*library, "mpv_wakeup", calls->wakeup);
    if (!complete) {
        return nullptr;
    }
    return calls;
}

}  // namespace

MpvClientLibrary::Player MpvClientLibrary::openPictureOnlyPlayer(Options options) const {
    Player player(create(), terminateDestroy);
    if (!player) {
        return player;
    }
    for (const auto& [name, value] : {std::pair{"config", "no"},
                                      {"terminal", "no"},
                                      {"load-scripts", "no"},
                                      {"ytdl", "no"},
                                      {"input-default-bindings", "no"},
                                      {"vo", "null"},
                                      {"ao", "null"},
                                      {"aid", "no"}}) {
        setOptionString(player.get(), name, value);
    }
    for (const auto& [name, value] : options) {
        setOptionString(player.get(), name, value);
    }
    if (initialize(player.get()) < 0) {
        player.reset();
    }
    return player;
}

const MpvClientLibrary* MpvClientLibrary::instance() {
    static const std::unique_ptr<const MpvClientLibrary> library = loadMpvClientLibrary();
    return library.get();
}

}  // namespace quillmere
