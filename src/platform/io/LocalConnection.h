#pragma once

#include "foundation/events/Signal.h"

#include <filesystem>
#include <string>

namespace dve {

/// Sends messages to another program of the same user on this machine, over a Unix socket.
///
/// A message is one line: a JSON list of the method's name and its arguments.
class LocalConnection final : public Object {
public:
    static constexpr std::size_t maxMessageBytes = 40 * 1024;

    /// Where the receiver of a channel listens: in the user's private runtime folder.
    static std::filesystem::path socketPath(std::string_view channel);

    explicit LocalConnection(std::string_view channel);
    ~LocalConnection() override;

    /// False when the message is too large. Otherwise `status` later tells how it went.
    bool send(std::string_view method, std::initializer_list<std::string_view> arguments);

    /// "status" for a message that was delivered, "error" for one that was not.
    Signal<const std::string&> status;

private:
    bool write(std::string_view bytes);
    void close();

    int _socket;
};

} // namespace dve
