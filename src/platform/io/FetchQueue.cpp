#include "platform/io/FetchQueue.h"

#include "foundation/Strings.h"
#include "foundation/values/ByteArray.h"
#include "platform/audio/Sound.h"
#include "platform/display/ImageCodec.h"
#include "platform/stage/Diagnostics.h"
#include "platform/stage/Stage.h"

#include <filesystem>
#include <ranges>

namespace dve {

namespace {

using Form = FetchQueue::Form;

Form formByExtension(const std::string& location)
{
    const std::string extension = toLowerCase(std::filesystem::path(location).extension().string());
    if (extension == ".png" || extension == ".jpg" || extension == ".gif" || extension == ".bmp")
        return Form::Image;
    return extension == ".mp3" ? Form::Sound : Form::Raw;
}

Value decode(Bytes bytes, Form form)
{
    if (form == Form::Image)
        return decodeImage(bytes);
    if (form == Form::Sound)
        return makeRef<Sound>(decodeMp3(bytes));
    return makeRef<ByteArray>(std::move(bytes));
}

} // namespace

FetchQueue::FetchQueue(std::string name, int connections)
    : _name(std::move(name)), _connections(std::max(connections, 1))
{
}

void FetchQueue::add(const std::string& location, const std::string& id, Form form)
{
    remove(id);
    const Form chosen = form == Form::ByExtension ? formByExtension(location) : form;
    _byId[id] = _items.insert(_items.end(), {id, location, chosen});
    fillConnections();
}

void FetchQueue::remove(const std::string& id)
{
    _contents.erase(id);
    const auto entry = _byId.extract(id);
    if (!entry)
        return;
    _items.erase(entry.mapped());
    fillConnections();
    if (_items.empty())
        Stage::instance().post({this, &FetchQueue::completeIfEmpty});
}

void FetchQueue::start()
{
    _running = true;
    fillConnections();
    if (_items.empty())
        Stage::instance().post({this, &FetchQueue::completeIfEmpty});
}

Value FetchQueue::takeContent(const std::string& id)
{
    const auto entry = _contents.extract(id);
    return entry ? entry.mapped() : Value();
}

void FetchQueue::fillConnections()
{
    if (!_running)
        return;
    for (Item& item : _items | std::views::take(_connections))
        if (!item.load)
            item.load = loadBytes(item.location,
                                  {this, [this, &item](LoadResult& result) { onLoaded(item, result); }});
}

void FetchQueue::onLoaded(const Item& item, LoadResult& result)
{
    const std::string id = item.id;
    std::string error = result.error;
    try {
        if (result.succeeded())
            _contents[id] = decode(std::move(result.bytes), item.form);
    } catch (const Error& cause) {
        error = fmt::format("Cannot decode {}: {}", item.location, cause.what());
    }
    _items.erase(_byId.extract(id).mapped());
    ++_endedInRun;
    fillConnections();

    // A listener's error must not keep the queue from completing.
    Diagnostics::guard([&] { error.empty() ? itemCompleted.dispatch(id) : itemFailed.dispatch(id, error); });
    const double share = static_cast<double>(_endedInRun) / static_cast<double>(_endedInRun + _items.size());
    Diagnostics::guard([&] { progressed.dispatch(share); });
    completeIfEmpty();
}

void FetchQueue::completeIfEmpty()
{
    if (!_running || !_items.empty())
        return;
    _running = false;
    _endedInRun = 0;
    completed.dispatch();
}

} // namespace dve
