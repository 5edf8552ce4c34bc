#pragma once

#include "foundation/Runtime.h"
#include "platform/io/LocalStore.h"

#include <map>

namespace dve {

/// The stores by name: in the user's data folder, unless a program or a test installs them elsewhere.
class LocalStores {
public:
    /// `Runtime::install<LocalStores>(LocalStores::inMemory)`
    static constexpr std::nullopt_t inMemory = std::nullopt;

    static LocalStores& instance() { return Runtime::get<LocalStores>(); }

    /// "quillmoor" in $XDG_DATA_HOME, else in ~/.local/share; none when the environment names neither.
    static std::optional<std::filesystem::path> userFolder();

    LocalStores();
    explicit LocalStores(std::optional<std::filesystem::path> folder) : _folder(std::move(folder)) {}

    /// Any name will do: its file stays inside the folder.
    LocalStore& open(const std::string& name);

private:
    std::optional<std::filesystem::path> _folder;
    std::map<std::string, LocalStore> _stores;
};

} // namespace dve
