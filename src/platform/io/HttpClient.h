#pragma once

#include "foundation/Runtime.h"
#include "platform/io/Address.h"
#include "platform/io/PendingLoad.h"

#include <chrono>
#include <memory>
#include <vector>

namespace dve {

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    /// Sent as form data: in the query of a GET or HEAD, in the body of any other request.
    FormVariables variables;
};

/// Runs http and https requests side by side, a little before each frame, and never waits for one.
class HttpClient final : public Object {
public:
    static HttpClient& instance() { return Runtime::get<HttpClient>(); }

    HttpClient();
    ~HttpClient() override;

    /// Another scheme, or a method that is no token, is answered as `Refused`.
    [[nodiscard]] Ref<PendingLoad> send(const HttpRequest& request, PendingLoad::Listener listener);

    /// For a whole request, in real time.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(60);

private:
    class Transfer;

    void poll();

    void* _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

} // namespace dve
