/*
 * Hands out stores by name, each tied to a JSON file in one folder, or to no file when there is no
 * folder. Construction registers two callbacks: one delivers to the stores between frames, the
 * other goes through the same map at shutdown.
 */
#include "platform/io/LocalStores.h"

#include "platform/io/Address.h"
#include "platform/stage/Diagnostics.h"
#include "platform/stage/Stage.h"

#include <cstdlib>

namespace dve {

namespace fs = std::filesystem;

namespace {

// An unset, empty or relative value counts as absent: "data" is passed over, "/data" is taken.
std::optional<fs::path> absolutePathIn(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

} // namespace

std::optional<fs::path> LocalStores::userFolder()
{
    if (const auto dataHome = absolutePathIn("XDG_DATA_HOME"))
        return *dataHome / "quillmoor";
    if (const auto home = absolutePathIn("HOME"))
        return *home / ".local/share/quillmoor";
    return std::nullopt;
}

LocalStores::LocalStores() : LocalStores(userFolder())
{
    if (!_folder)
        Diagnostics::report("Nothing will be saved: neither XDG_DATA_HOME nor HOME names a folder.");
}

LocalStores::LocalStores(std::optional<fs::path> folder) : _folder(std::move(folder))
{
    Stage::instance().betweenFrames.add({_receiver.get(), [this] { deliver(); }});
    Runtime::atShutdown([this] {
        const EndOfSaves end;
        for (auto& [name, store] : _stores)
            store.finishOrName(end);
    });
}

LocalStores::~LocalStores() = default;

bool LocalStores::finish(std::chrono::milliseconds patience)
{
    // The stores share one deadline: with a patience of 100 ms, a store that takes 70 leaves 30
    // for the next, and a late one gets 0. The call stands before `&& finished`, so a failure does
    // not skip the stores after it.
    const auto end = std::chrono::steady_clock::now() + patience;
    bool finished = true;
    for (auto& [name, store] : _stores)
        finished = store.finish(std::chrono::duration_cast<std::chrono::milliseconds>(std::max(
                       end - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration()))) &&
                   finished;
    return finished;
}

void LocalStores::deliver()
{
    for (auto& [name, store] : _stores)
        store.deliver();
}

LocalStore& LocalStores::open(const std::string& name)
{
    std::optional<fs::path> file;
    if (_folder)
        file = *_folder / (percentEncode(name) + ".json");
    return _stores.try_emplace(name, std::move(file)).first->second;
}

} // namespace dve
