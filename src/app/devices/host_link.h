// The live link to a 3D modelling host: the host calls, hands its scene over, and later collects the painted maps.
// docs/host-link.md tells the exchange from the host's side.
#pragma once

#include <functional>

#include <QTimer>

#include "formats/host_block.h"
#include "platform/host_channel.h"
#include "platform/shared_block.h"

class CVelmarisView;

class HostLink {
public:
    explicit HostLink(CVelmarisView& view);

    void SendMaterialsToHost();

private:
    // Work that has to wait until the program is not busy. Newer work takes the place of what is still waiting.
    class WhenIdle {
    public:
        WhenIdle();
        void Do(std::function<void()> work);

    private:
        QTimer timer_;
        std::function<void()> work_;
    };

    void OnMessage(const HostMessage& message, const HostConnection& caller);
    void OnCalling(HostKind kind, const HostMessage& message, const HostConnection& caller);
    void ReceiveHostScene(std::uint32_t baseAddress);
    void LoadHostScene(const QByteArray& block, std::uint32_t baseAddress, HostKind kind);
    void EndSending();
    void OnTimer();

    CVelmarisView& view_;
    HostKind hostKind_ = HostKind::MaxHost;
    std::uint64_t hostWindow_ = 0;  // of the host that sent the last scene
    HostConnection host_;
    SharedBlock sentMaterials_;
    QTimer collectTimer_;
    WhenIdle sceneLoad_;
    WhenIdle timeOutReport_;
    HostChannel channel_;
};
