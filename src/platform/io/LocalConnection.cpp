/*
 * Sends messages as JSON lines over a Unix stream socket to a receiver of the same user. The
 * constructor connects once; when that or a later write fails, the socket is closed and stays so,
 * and further messages are reported as errors through status.
 */
#include "platform/io/LocalConnection.h"

#include "foundation/markup/Json.h"
#include "platform/stage/Stage.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace dve {

namespace {

bool isPeerSameUser(int socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

bool connectTo(int socket, const std::string& path)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    if (path.size() >= sizeof address.sun_path)
        return false;
    // The address starts zeroed and the path is shorter than its field, so a zero ends it.
    path.copy(address.sun_path, path.size());
    // A receiver that stops reading must not hold the program up for long.
    const timeval patience{.tv_sec = 1};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    return connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

} // namespace

std::filesystem::path LocalConnection::socketPath(std::string_view channel)
{
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    // For the channel "chat" and the user 1000, without the variable, this gives
    // /run/user/1000/dvechat.
    return std::filesystem::path(folder ? folder : fmt::format("/run/user/{}", geteuid())) /
           fmt::format("dve{}", channel);
}

LocalConnection::LocalConnection(std::string_view channel)
    : _socket(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    if (!connectTo(_socket, socketPath(channel)) || !isPeerSameUser(_socket))
        close();
}

LocalConnection::~LocalConnection()
{
    close();
}

bool LocalConnection::send(std::string_view method, std::initializer_list<std::string_view> arguments)
{
    std::string line = '[' + toJson(method);
    for (const std::string_view argument : arguments)
        line += ',' + toJson(argument);
    // A method "move" with the argument "3" becomes ["move","3"] and a line break, which counts
    // towards the limit.
    line += "]\n";
    if (line.size() > maxMessageBytes)
        return false;

    const bool delivered = write(line);
    Stage::instance().post({this, [this, delivered] { status.dispatch(delivered ? "status" : "error"); }});
    return true;
}

bool LocalConnection::write(std::string_view bytes)
{
    while (_socket >= 0 && !bytes.empty()) {
        // The kernel may take only part of the line, so the loop goes on with the rest. The flag
        // turns a receiver that has gone into an error instead of a signal that would end the
        // program.
        const ssize_t written = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else
            close();
    }
    return bytes.empty();
}

void LocalConnection::close()
{
    // The handle is forgotten as it is closed, so that the destructor cannot close it a second
    // time.
    if (_socket >= 0)
        ::close(std::exchange(_socket, -1));
}

} // namespace dve
