/*
 * Turns a location into a pending load: a web address goes to the HTTP client, anything else is
 * read from the asset folder when the stage makes the posted call. Both ways share a listener
 * wrapped to turn empty content into a failure.
 */
#include "platform/io/PendingLoad.h"

#include "platform/io/AssetFolder.h"
#include "platform/io/Files.h"
#include "platform/io/HttpClient.h"
#include "platform/stage/Stage.h"

#include <fmt/format.h>

namespace dve {

namespace {

LoadResult readAsset(const std::string& location)
{
    // An `IOError` becomes a failed result, so it reaches the listener like any other outcome.
    try {
        return {.bytes = AssetFolder::instance().read(location)};
    } catch (const IOError& error) {
        return {.status = LoadResult::Status::Failed, .error = error.what()};
    }
}

/// No file of any kind is empty. A kind that keeps the bytes to read when they are used would otherwise stand
/// loaded, with nothing to show and nothing said.
PendingLoad::Listener refusingEmptyFiles(std::string location, PendingLoad::Listener listener)
{
    return [location = std::move(location), listener = std::move(listener)](LoadResult& result) {
        // A load that has already failed keeps its own error, though its bytes are empty too.
        if (result.succeeded() && result.bytes.empty())
            result = {.status = LoadResult::Status::Failed,
                      .error = fmt::format("The file {} is empty.", placeOf(location))};
        listener(result);
    };
}

} // namespace

Ref<PendingLoad> PendingLoad::post(std::function<LoadResult()> produce, Listener listener)
{
    const auto load = makeRef<PendingLoad>(std::move(listener));
    // The call holds a plain pointer with the load as receiver; a `Ref` captured here would keep
    // alive a load its caller has dropped.
    Stage::instance().post(
        {load.get(), [self = load.get(), produce = std::move(produce)] { self->finish(produce()); }});
    return load;
}

Ref<PendingLoad> loadBytes(const std::string& location, PendingLoad::Listener listener)
{
    PendingLoad::Listener onArrival = refusingEmptyFiles(location, std::move(listener));
    if (isAddress(location))
        return HttpClient::instance().send({.url = location}, std::move(onArrival));
    return PendingLoad::post([location] { return readAsset(location); }, std::move(onArrival));
}

std::string placeOf(const std::string& location)
{
    return isAddress(location) ? location : AssetFolder::instance().pathOf(location).string();
}

} // namespace dve
