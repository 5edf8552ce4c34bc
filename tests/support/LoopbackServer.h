#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dve::test {

/// A real HTTP server on a free port of 127.0.0.1, which answers from a thread of its own.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        std::string contentType;
        std::string body;
    };

    struct Response {
        int status = 200;
        std::string body;
        /// Where a redirect leads.
        std::string location;
        /// Keeps the connection open and says nothing.
        bool stalls = false;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Sets the response for a path, whatever the query; any other path gets 404. Gives the path's address.
    std::string answer(const std::string& path, Response response);
    std::string url(std::string_view path) const;

    /// What has arrived so far.
    std::vector<Request> requests() const;

private:
    void run();
    /// False when the connection is to stay open.
    bool respond(int connection);

    int _socket;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, Response> _responses;
    std::vector<Request> _requests;
    std::thread _thread;
};

} // namespace dve::test
