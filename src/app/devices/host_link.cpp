/*
 * Exchanges scenes and materials with a 3D host program. Short messages travel over channel_,
 * while the bulk data goes through a named shared block, with the same name in both directions.
 * When a host announces a scene, the block is copied and acknowledged, and the loading waits until
 * the program is idle. Materials go back in a block made here, which is held until the host sends
 * a mesh message with a zero wParam, the time runs out or a new sending begins.
 */
#include "app/devices/host_link.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "app/busy.h"
#include "app/dialogs/layer_question_dialogs.h"
#include "app/main_frame.h"
#include "app/scene_files.h"
#include "app/scene_loading.h"
#include "app/views/main_view.h"
#include "platform/prompts.h"

namespace {

using namespace std::chrono_literals;

// These names are what the two programs recognise each other by, so a change here needs the same
// change in the host.
constexpr char kBlockName[] = "/VelmarisMMF_MaxMesh";
constexpr char kMaxCalling[] = "Velmaris:MaxCalling";
constexpr char kSICalling[] = "Velmaris:SICalling";
constexpr char kMaxMesh[] = "Velmaris:VelmarisMaxMesh";
constexpr char kReplying[] = "Velmaris:VelmarisReplying";

// The lParam of a reply.
enum Reply { kCallAnswered, kSceneTaken, kMaterialsReady };

// Any numbers but 0 would do.
constexpr std::uint64_t kViewHandle = 1;
// Goes to the host in replies about a block and to WriteHostMaterials as well; both must use the
// same number.
constexpr std::uint32_t kBlockAddress = 0x10000;

constexpr auto kTimeToCollect = 10s;
constexpr auto kIdlePollInterval = 20ms;

void ReportBadScene() {
    TellUser("Velmaris experienced problems loading file:  - 3D Scene");
}

const char* ReceiveFailureText(SharedBlockError error) {
    switch (error) {
    case SharedBlockError::CannotOpen: return "Error 2 creating Memory share";
    case SharedBlockError::OutOfMemory: return kOutOfMemoryText;
    case SharedBlockError::InUse:
    case SharedBlockError::CannotTransfer: break;
    }
    return "Error 1 creating Memory share";
}

// The numbers differ from those for receiving: CannotOpen is Error 2 there and Error 3 here.
const char* SendFailureText(SharedBlockError error) {
    switch (error) {
    case SharedBlockError::InUse: return "Error 1 creating Memory share.\nVelmaris may need to be restarted";
    case SharedBlockError::CannotTransfer: return "Error 2 creating Memory share.\nTrying again may work.";
    case SharedBlockError::CannotOpen:
    case SharedBlockError::OutOfMemory: break;
    }
    return "Error 3 creating Memory share.\nTrying again may work.  Also,  freeing up memory may help.";
}

// The question comes up only if some material has the flag; with none, or with no materials at
// all, the answer is true at once.
bool MaySendWhatIsShown() {
    return std::ranges::none_of(g_Scene.materials, &MaterialRecord::renderLayerOnObject) ||
           AskUser(
               "Warning!  One or more of the materials has 'Render Layer On Object'\n"
               "Continuing may give you unexpected results (possible loss of textures)\n"
               "Are you SURE you want to continue?",
               Answers::YesNoDefaultNo, "Render Layer On Object warning", MessageIcon::Warning);
}

void BringToFront(QWidget& window) {
    // Clears only the minimized bit, so a maximized window comes back maximized.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

}  // namespace

HostLink::WhenIdle::WhenIdle() {
    timer_.setInterval(kIdlePollInterval);
    timer_.callOnTimeout([this] {
        if (IsBusy()) return;
        // Stopped before the work runs: the work may open a dialog, whose event loop would let the
        // timer fire again with nothing left to call.
        timer_.stop();
        // Empties work_ before the call, so work that itself calls Do does not have its new work
        // wiped afterwards.
        std::exchange(work_, {})();
    });
}

// Holds one piece of work. A newer one replaces one still waiting, so of two scenes sent while the
// program is busy only the second is loaded.
void HostLink::WhenIdle::Do(std::function<void()> work) {
    work_ = std::move(work);
    if (!timer_.isActive()) timer_.start();
}

HostLink::HostLink(CVelmarisView& view)
    : view_(view), sentMaterials_(kBlockName), channel_(std::bind_front(&HostLink::OnMessage, this)) {
    collectTimer_.setInterval(kTimeToCollect);
    // Qt's coarse timers may be off by 5 percent, which would be half a second in these ten.
    collectTimer_.setTimerType(Qt::PreciseTimer);
    collectTimer_.callOnTimeout([this] { OnTimer(); });
}

// Messages with other names are ignored. In a mesh message, a wParam of 0 ends the sending of
// materials; otherwise wParam is the host's window and lParam the base address of its block.
void HostLink::OnMessage(const HostMessage& message, const HostConnection& caller) {
    if (message.name == kMaxCalling) return OnCalling(HostKind::MaxHost, message, caller);
    if (message.name == kSICalling) return OnCalling(HostKind::SIHost, message, caller);
    if (message.name != kMaxMesh) return;
    if (message.wParam == 0) return EndSending();

    // Both must be set before the scene is received, as the acknowledgement goes out through
    // host_; materials are later sent to the same host.
    hostWindow_ = message.wParam;
    host_ = caller;
    ReceiveHostScene(static_cast<std::uint32_t>(message.lParam));
}

void HostLink::OnCalling(HostKind kind, const HostMessage& message, const HostConnection& caller) {
    // Kept for the next mesh message, which does not itself say what kind of host sent it.
    hostKind_ = kind;
    // The host whose scene is open, calling again.
    if (hostWindow_ != 0 && message.wParam == hostWindow_) host_ = caller;
    caller.Post({kReplying, kViewHandle, kCallAnswered});
}

// The block is copied and acknowledged at once, so that the host never waits for the user.
void HostLink::ReceiveHostScene(std::uint32_t baseAddress) {
    const std::variant<QByteArray, SharedBlockError> copy = CopySharedBlock(kBlockName);
    if (const auto* error = std::get_if<SharedBlockError>(&copy)) {
        // Shares sceneLoad_ with the loading, so the latest attempt decides what the user sees.
        return sceneLoad_.Do([text = ReceiveFailureText(*error)] { TellUser(text); });
    }
    host_.Post({kReplying, kBlockAddress, kSceneTaken});
    // The block, address and kind are bound as copies, so another host calling before the program
    // is idle cannot change what this load uses.
    sceneLoad_.Do(std::bind_front(&HostLink::LoadHostScene, this, std::get<QByteArray>(copy), baseAddress, hostKind_));
}

void HostLink::LoadHostScene(const QByteArray& block, std::uint32_t baseAddress, HostKind kind) {
    // The user's work gives way only to a scene that is sound.
    std::variant<HostScene, HostSceneFault> read = ReadHostScene(block, baseAddress, kind);
    if (const auto* fault = std::get_if<HostSceneFault>(&read)) {
        return *fault == HostSceneFault::OutOfMemory ? ReportOutOfMemory() : ReportBadScene();
    }
    HostScene& scene = std::get<HostScene>(read);

    view_.ShowWizardTip(WizardTip::RecentFiles);
    BringToFront(view_.Frame());
    // The host has had its answer already: a scene that the user declines is simply not loaded.
    if (!MayDiscardScene(view_)) return;
    // The function captures by reference and moves the scene out, so ReplaceScene must run it
    // before returning, and only once.
    ReplaceScene(view_, SceneKind::Model, "Getting 3D Scene  -  Please wait...", [&] {
        LayerQuestionDialogs questions;
        const bool built = BuildSceneFromHost(g_Scene, std::move(scene), questions);
        if (!built) ReportBadScene();
        return built;
    });
}

void HostLink::SendMaterialsToHost() {
    if (!host_.IsOpen()) return TellUser("Cant send these materials to 3D Host.\nCommunications lost?");
    if (!MaySendWhatIsShown()) return;
    if (sentMaterials_.IsHeld()) {
        // The last block was neither collected nor timed out. It has to go first, since the new
        // one takes the same name.
        EndSending();
        TellUser("3D Host didn't collect last materials.\nAttempting to recover.");
    }

    const std::optional<QByteArray> block = WriteHostMaterials(g_Scene, kBlockAddress);
    if (!block) return TellUser("Error getting Material details ready");
    if (const auto error = sentMaterials_.Create(*block)) return TellUser(SendFailureText(*error));
    // Posted only once the block exists, as the host may look for it straight away; the wait for
    // collection starts after that.
    host_.Post({kReplying, kBlockAddress, kMaterialsReady});
    collectTimer_.start();
}

void HostLink::EndSending() {
    collectTimer_.stop();
    sentMaterials_.Release();
}

void HostLink::OnTimer() {
    // The block is freed at once and only the message waits for the program to be idle. This also
    // stops the timer, which would otherwise fire again every ten seconds.
    EndSending();
    // Has its own WhenIdle, so the report cannot push out a scene still waiting in sceneLoad_.
    timeOutReport_.Do([] { TellUser("Time Out error.  3D Host didn't respond"); });
}
