/*
 * Answers HTTP requests on the loopback interface with responses that a test registers by path. A
 * thread of its own accepts one connection at a time, reads the request, records it and sends the
 * response. The test thread registers responses and reads the recorded requests, so both sides
 * take the mutex for these. Destruction ends the accept loop and waits for the thread.
 */
#include "support/LoopbackServer.h"

#include "foundation/Strings.h"
#include "platform/io/Files.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace dve::test {

namespace {

// Returns false when the peer has closed, on an error and after the receive timeout. A count of -1
// is raised to 0 so that nothing is appended.
bool receiveMore(int connection, std::string& received)
{
    std::array<char, 4096> buffer{};
    const ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
    received.append(buffer.data(), std::max<ssize_t>(count, 0));
    return count > 0;
}

// The name must be given in lower case with its colon. The first match wins, trimming also removes
// the "\r", and a missing header gives empty text.
std::string header(std::string_view head, std::string_view name)
{
    for (const std::string& line : split(head, '\n'))
        if (toLowerCase(line).starts_with(name))
            return std::string(trimWhiteSpace(line.substr(name.size())));
    return {};
}

std::optional<LoopbackServer::Request> receiveRequest(int connection)
{
    std::string received;
    while (received.find("\r\n\r\n") == std::string::npos)
        if (!receiveMore(connection, received))
            return std::nullopt;
    const std::string head = received.substr(0, received.find("\r\n\r\n") + 4);
    // Without the header the text is empty and atoi gives 0, so no body is awaited.
    const std::size_t bodySize = std::atoi(header(head, "content-length:").c_str());
    while (received.size() < head.size() + bodySize)
        if (!receiveMore(connection, received))
            return std::nullopt;
    // The request line comes first: "GET /a HTTP/1.1" gives the method and then the target.
    const std::vector<std::string> words = split(head, ' ');
    return {{words.at(0), words.at(1), header(head, "content-type:"), received.substr(head.size())}};
}

} // namespace

LoopbackServer::LoopbackServer() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // A proxy named in the environment could not reach this server.
    setenv("no_proxy", "*", 1);

    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
        getsockname(_socket, generic, &size) != 0)
        throw IOError("Cannot listen on the loopback interface.");
    // The port was left at 0, so the system chose a free one and getsockname wrote it back into
    // address.
    _port = ntohs(address.sin_port);
    _thread = std::thread(&LoopbackServer::run, this);
}

LoopbackServer::~LoopbackServer()
{
    // Shutting the socket down makes the blocked accept fail, which ends run. The descriptor is
    // closed only after the join, while no thread uses it any more.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
}

std::string LoopbackServer::answer(const std::string& path, Response response)
{
    // Replaces an earlier response for the same path. Paths without one are answered with 404.
    const std::scoped_lock lock(_mutex);
    _responses[path] = std::move(response);
    return url(path);
}

std::string LoopbackServer::url(std::string_view path) const
{
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const
{
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void LoopbackServer::run()
{
    // Connections whose response stalls stay open without an answer until the server ends, so the
    // client keeps waiting.
    std::vector<int> stalled;
    for (int connection = 0; (connection = accept(_socket, nullptr, nullptr)) >= 0;) {
        // A client that never finishes its request must not keep the test from ending.
        const timeval patience{.tv_sec = 2};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (respond(connection))
            close(connection);
        else
            stalled.push_back(connection);
    }
    std::ranges::for_each(stalled, close);
}

// Returns whether the connection may be closed. A request that did not arrive whole is neither
// recorded nor answered.
bool LoopbackServer::respond(int connection)
{
    const std::optional<Request> request = receiveRequest(connection);
    if (!request)
        return true;

    std::unique_lock lock(_mutex);
    _requests.push_back(*request);
    // The query is ignored in the lookup but kept in the record: "/a?x=1" finds the response for
    // "/a".
    const auto found = _responses.find(split(request->target, '?').front());
    // A copy, so that the lock can be released before sending.
    const Response response = found != _responses.end() ? found->second : Response{.status = 404};
    lock.unlock();
    if (response.stalls)
        return false;

    // The line brings its own line break, so an empty location still leaves exactly one blank line
    // before the body.
    const std::string location = response.location.empty() ? "" : "Location: " + response.location + "\r\n";
    const std::string message =
        fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                    response.status, response.body.size(), location, response.body);
    // If the client has already gone, the flag turns the signal that would end the process into a
    // plain error.
    send(connection, message.data(), message.size(), MSG_NOSIGNAL);
    return true;
}

} // namespace dve::test
