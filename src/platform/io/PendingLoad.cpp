#include "platform/io/PendingLoad.h"

#include "platform/io/AssetFolder.h"
#include "platform/io/Files.h"
#include "platform/io/HttpClient.h"
#include "platform/stage/Stage.h"

namespace dve {

namespace {

LoadResult readAsset(const std::string& location)
{
    try {
        return {.bytes = AssetFolder::instance().read(location)};
    } catch (const IOError& error) {
        return {.status = LoadResult::Status::Failed, .error = error.what()};
    }
}

} // namespace

Ref<PendingLoad> PendingLoad::post(std::function<LoadResult()> produce, Listener listener)
{
    const auto load = makeRef<PendingLoad>(std::move(listener));
    Stage::instance().post(
        {load.get(), [self = load.get(), produce = std::move(produce)] { self->finish(produce()); }});
    return load;
}

Ref<PendingLoad> loadBytes(const std::string& location, PendingLoad::Listener listener)
{
    if (isAddress(location))
        return HttpClient::instance().send({.url = location}, std::move(listener));
    return PendingLoad::post([location] { return readAsset(location); }, std::move(listener));
}

} // namespace dve
