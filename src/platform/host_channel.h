// The local socket over which a 3D host and the program exchange messages, one line each. While it answers, other
// programs can tell that Velmaris is running.
#pragma once

#include <cstdint>
#include <functional>

#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

struct HostMessage {
    QByteArray name;
    std::uint64_t wParam = 0;
    std::uint64_t lParam = 0;
};

// The way back to whoever sent a message. Copies stay safe to use after the other end has gone.
class HostConnection {
public:
    HostConnection() = default;
    explicit HostConnection(QLocalSocket* socket) : socket_(socket) {}

    bool IsOpen() const { return socket_ && socket_->state() == QLocalSocket::ConnectedState; }
    // Never waits.
    void Post(const HostMessage& message) const;

private:
    QPointer<QLocalSocket> socket_;
};

class HostChannel {
public:
    // Must return without running an event loop.
    using Receiver = std::function<void(const HostMessage&, const HostConnection&)>;

    // Takes calls from processes of this user, unless another instance of the program does so already.
    explicit HostChannel(Receiver receiver);

    static QString SocketPath();

private:
    void AcceptCallers();
    void ReadMessages(QLocalSocket& socket) const;

    Receiver receiver_;
    QLocalServer server_;
};
