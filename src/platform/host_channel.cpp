#include "platform/host_channel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include <QLockFile>
#include <QStandardPaths>

namespace {

// A caller is cut off when it sends a longer line, or leaves more replies unread.
constexpr qint64 kMaxLineLength = 256;
constexpr qint64 kMaxUnreadBytes = 64 * kMaxLineLength;
constexpr int kWaitMs = 500;

// A socket that was left by a crash refuses the call.
bool IsAnswered(const QString& path) {
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(kWaitMs)) return true;
    return probe.error() != QLocalSocket::ServerNotFoundError && probe.error() != QLocalSocket::ConnectionRefusedError;
}

bool IsSameUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    const int descriptor = static_cast<int>(socket.socketDescriptor());
    return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

// A host may think of its handles and addresses as signed.
std::optional<std::uint64_t> ParseParameter(const QByteArray& text) {
    bool ok = false;
    const std::uint64_t value = text.startsWith('-') ? text.toLongLong(&ok) : text.toULongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<HostMessage> ParseMessage(const QByteArray& line) {
    const QByteArrayList words = line.trimmed().split(' ');
    if (words.size() != 3) return std::nullopt;
    const std::optional<std::uint64_t> wParam = ParseParameter(words[1]);
    const std::optional<std::uint64_t> lParam = ParseParameter(words[2]);
    if (!wParam || !lParam) return std::nullopt;
    return HostMessage{words[0], *wParam, *lParam};
}

}  // namespace

void HostConnection::Post(const HostMessage& message) const {
    if (!IsOpen()) return;
    socket_->write(message.name + ' ' + QByteArray::number(qulonglong{message.wParam}) + ' ' +
                   QByteArray::number(qulonglong{message.lParam}) + '\n');
    // What follows a reply may take a while.
    socket_->flush();
    if (socket_->bytesToWrite() > kMaxUnreadBytes) socket_->abort();
}

HostChannel::HostChannel(Receiver receiver) : receiver_(std::move(receiver)) {
    // Two instances that start together must not both find the socket free.
    QLockFile starting(SocketPath() + ".lock");
    if (!starting.tryLock(kWaitMs) || IsAnswered(SocketPath())) return;

    QLocalServer::removeServer(SocketPath());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { AcceptCallers(); });
    server_.listen(SocketPath());
}

QString HostChannel::SocketPath() {
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return (folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder) +
           "/velmaris.sock";
}

void HostChannel::AcceptCallers() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!IsSameUser(*socket)) {
            socket->abort();
            continue;
        }
        // A caller that never stops talking gets a small share of each turn of the event loop.
        socket->setReadBufferSize(kMaxUnreadBytes);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { ReadMessages(*socket); });
    }
}

void HostChannel::ReadMessages(QLocalSocket& socket) const {
    while (socket.isOpen() && socket.canReadLine()) {
        if (const auto message = ParseMessage(socket.readLine())) receiver_(*message, HostConnection(&socket));
    }
    if (socket.bytesAvailable() > kMaxLineLength) socket.abort();
}
