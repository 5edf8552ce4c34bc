#pragma once

#include "foundation/Runtime.h"
#include "platform/io/LocalStore.h"

#include <map>

namespace dve {

/// The stores by name: in the user's data folder, unless a program or a test installs them elsewhere. What
/// their saves have done is taken between frames; when the runtime ends, the saves that still run are
/// finished within the bounds of `EndOfSaves`, or named.
class LocalStores {
public:
    /// `Runtime::install<LocalStores>(LocalStores::inMemory)`
    static constexpr std::nullopt_t inMemory = std::nullopt;

    static LocalStores& instance() { return Runtime::get<LocalStores>(); }

    /// "quillmoor" in $XDG_DATA_HOME, else in ~/.local/share; none when the environment names neither.
    static std::optional<std::filesystem::path> userFolder();

    LocalStores();
    explicit LocalStores(std::optional<std::filesystem::path> folder);
    LocalStores(const LocalStores&) = delete;
    LocalStores& operator=(const LocalStores&) = delete;
    ~LocalStores();

    /// Any name will do: its file stays inside the folder.
    LocalStore& open(const std::string& name);
    /// Waits for the saves that run, as long as `patience` at most. False when one still runs then.
    bool finish(std::chrono::milliseconds patience);

private:
    void deliver();

    std::optional<std::filesystem::path> _folder;
    std::map<std::string, LocalStore> _stores;
    /// Receives the frames' calls for as long as this lives.
    Ref<Object> _receiver = makeRef<Object>();
};

} // namespace dve
