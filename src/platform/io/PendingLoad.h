#pragma once

#include "foundation/Bytes.h"
#include "foundation/events/Callback.h"

#include <string>

namespace dve {

/// How a load or a request ended.
struct LoadResult {
    enum class Status {
        Completed,
        /// An input/output error: no such file, no connection, a time limit, an HTTP status from 400.
        Failed,
        /// Nothing was sent, because the address or the method is not allowed.
        Refused,
    };

    bool succeeded() const { return status == Status::Completed; }

    Status status = Status::Completed;
    Bytes bytes;
    /// Names the location and the cause.
    std::string error;
};

/// Stands for a load that is under way. Its result is delivered once, between frames, and only if the caller
/// still holds this; dropping it does not call back a request that has been sent.
class PendingLoad final : public Object {
public:
    using Listener = Callback<LoadResult&>;

    explicit PendingLoad(Listener listener) : _listener(std::move(listener)) {}

    /// Gives the listener, before the next frame, what `produce` answers then.
    [[nodiscard]] static Ref<PendingLoad> post(std::function<LoadResult()> produce, Listener listener);

    void finish(LoadResult result) const { _listener(result); }

private:
    Listener _listener;
};

/// Fetches the bytes at a web address, or at a path that is absolute or within the asset folder. A local file
/// always arrives just before the next frame, so that runs repeat. An empty file fails as a missing one does.
[[nodiscard]] Ref<PendingLoad> loadBytes(const std::string& location, PendingLoad::Listener listener);

/// Where `loadBytes` looks for a location: the web address, or the path of the file. Whatever is said of a
/// file names it so, for the player to find it.
std::string placeOf(const std::string& location);

} // namespace dve
