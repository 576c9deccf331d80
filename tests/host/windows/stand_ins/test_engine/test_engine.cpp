/*
 * Runs the engine side of a view controller and logs each request the host makes. Frames come from
 * the view, which calls OnFrameDrawn after each one; the first frame fires the callback the host
 * has set and then logs how the top-level window looks. The host therefore has to set its callback
 * before the message loop delivers that first frame. Shutdown drops the callback and the view,
 * while registrars live as long as the engine.
 */
#include "test_engine.h"

#include "log_text.h"
#include "test_log.h"

namespace {

void Send(void*, const char*, const uint8_t*, size_t, TwBinaryReply, void*) {
}

// The handler is not kept, so its user data is released at once; otherwise the caller's data would
// never be freed.
void SetHandler(void*, const char*, TwMessageHandler, void* userData, TwUserDataRelease release) {
    if (release != nullptr) {
        release(userData);
    }
}

void SendResponse(void*, TwMessageResponseHandle*, const uint8_t*, size_t) {
}

// Nobody answers channels here: the stand-in plug-ins only register.
const TwMessenger kSilentMessenger{nullptr, &Send, &SetHandler, &SendResponse};

// Minimised and maximised are tested first, so the placement only has to tell a normal window from
// the rest.
const char* ShowState(HWND window) {
    if (IsIconic(window)) {
        return "minimised";
    }
    if (IsZoomed(window)) {
        return "maximised";
    }
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    GetWindowPlacement(window, &placement);
    return placement.showCmd == SW_SHOWNORMAL ? "normal" : "other";
}

}  // namespace

TestEngine::TestEngine(const TestEngineSwitches& switches) : switches_(switches) {
}

bool TestEngine::CreateView(int width, int height) {
    if (switches_.failure == TestEngineSwitches::Failure::kView) {
        return false;
    }
    // The lambda holds a bare pointer to this engine, which works because the engine owns the
    // view.
    view_ = std::make_unique<TestView>(width, height, [this] { OnFrameDrawn(); });
    if (!view_->Created()) {
        view_.reset();
        return false;
    }
    return true;
}

void TestEngine::Shutdown() {
    nextFrameCallback_ = nullptr;
    view_.reset();
    AppendTestLogLine("engine shut down");
}

// The same name gives the same registrar again, and a null name counts as the empty one. Entries
// sit on the heap and are not removed before the engine goes, so pointers handed out stay valid as
// the map grows.
TwPluginRegistrar* TestEngine::RegistrarFor(const char* pluginName) {
    const std::string name = pluginName != nullptr ? pluginName : "";
    AppendTestLogLine("registrar requested name=" + name + " " + ViewAttachment());
    std::unique_ptr<NamedRegistrar>& entry = registrars_[name];
    if (entry == nullptr) {
        entry = std::make_unique<NamedRegistrar>();
        // The name must be stored first, because the registrar points into this entry's own
        // string.
        entry->name = name;
        // The stand-in has no frame textures.
        entry->registrar = TwPluginRegistrar{entry->name.c_str(), &kSilentMessenger, nullptr};
    }
    return &entry->registrar;
}

const TwMessenger* TestEngine::Messenger() const {
    return &kSilentMessenger;
}

// There is one slot: a later call replaces a callback that has not run yet.
void TestEngine::SetNextFrameCallback(TwVoidCallback callback, void* userData) {
    AppendTestLogLine("next-frame callback set " + ViewAttachment());
    nextFrameCallback_ = callback;
    nextFrameUserData_ = userData;
}

void TestEngine::ForceRedraw() {
    AppendTestLogLine("redraw forced");
    if (view_ != nullptr) {
        view_->RequestFrame();
    }
}

void TestEngine::ReloadSystemFonts() {
    AppendTestLogLine("system fonts reloaded");
}

bool TestEngine::HandleTopLevelWindowMessage(UINT message, intptr_t* result) {
    if (!switches_.claimedMessage || *switches_.claimedMessage != message) {
        return false;
    }
    AppendTestLogLine("message claimed id=" + HexNumber(message));
    *result = switches_.claimResult;
    return true;
}

// Only frame number 1 can lead to the callback. One set after that frame, or while it is withheld,
// does not run.
void TestEngine::OnFrameDrawn() {
    ++framesDrawn_;
    HWND topLevel = view_->TopLevelWindow();
    AppendTestLogLine("frame drawn number=" + std::to_string(framesDrawn_) + " top_level_visible="
                      + (topLevel && IsWindowVisible(topLevel) ? "1" : "0"));
    if (framesDrawn_ != 1) {
        return;
    }
    if (switches_.withholdFirstFrame) {
        AppendTestLogLine("first frame withheld");
        return;
    }
    RunFirstFrameCallback();
}

void TestEngine::RunFirstFrameCallback() {
    if (nextFrameCallback_ == nullptr) {
        return;
    }
    const TwVoidCallback callback = nextFrameCallback_;
    // Cleared before the call, so the callback runs once and anything it sets in the slot itself
    // is not wiped afterwards.
    nextFrameCallback_ = nullptr;
    callback(nextFrameUserData_);

    // Measured after the callback, so the log shows what the callback did, such as showing the
    // window. The view must still exist here.
    HWND topLevel = view_->TopLevelWindow();
    RECT windowRect{};
    RECT clientRect{};
    RECT viewRect{};
    GetWindowRect(topLevel, &windowRect);
    GetClientRect(topLevel, &clientRect);
    GetWindowRect(view_->Window(), &viewRect);
    wchar_t title[64] = {};
    GetWindowTextW(topLevel, title, 64);
    // Turns the view's screen rectangle into client coordinates of the top-level window; a view
    // that fills it logs the same four numbers as client.
    MapWindowPoints(HWND_DESKTOP, topLevel, reinterpret_cast<POINT*>(&viewRect), 2);
    AppendTestLogLine(std::string("first-frame callback done top_level_visible=")
                      + (IsWindowVisible(topLevel) ? "1" : "0")
                      + " show_state=" + ShowState(topLevel) + " window=" + RectText(windowRect)
                      + " client=" + RectText(clientRect) + " view=" + RectText(viewRect)
                      + " title=" + Utf8(title));
    if (switches_.closeAfterFirstFrame) {
        // Posted, not sent, so the window handles the close after this frame's drawing has
        // returned and not while the view is still in use.
        PostMessageW(topLevel, WM_CLOSE, 0, 0);
    }
}

std::string TestEngine::ViewAttachment() const {
    return std::string("view_attached=") + (view_ != nullptr && view_->IsAttached() ? "1" : "0");
}
