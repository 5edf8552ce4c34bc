/*
 * Loads queued files, decodes them and reports each one between frames. fillConnections starts the
 * loads, whose arrival hands the bytes to startDecoding; deliverArrivals then finds the items that
 * have a future, and `deliver` stores the content for takeContent and dispatches the signals.
 * _byId holds iterators into _items, so the two must change together.
 */
#include "platform/io/FetchQueue.h"

#include "foundation/Strings.h"
#include "foundation/values/ByteArray.h"
#include "platform/audio/Sound.h"
#include "platform/display/ImageCodec.h"
#include "platform/io/Files.h"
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

/// Runs on a thread of its own, so it touches no object but the one that it makes. `place` names the file.
Value decode(LoadResult result, const std::string& place, Form form)
{
    // Thrown outside the try, so a failed load keeps its own text. Either error travels in the
    // future until `deliver` calls get.
    if (!result.succeeded())
        throw IOError(result.error);
    try {
        if (form == Form::Image)
            return decodeImage(result.bytes);
        if (form == Form::Sound)
            return makeRef<Sound>(decodeMp3(result.bytes));
        return makeRef<ByteArray>(std::move(result.bytes));
    } catch (const std::exception& cause) {
        throw FormatError(fmt::format("Cannot decode {}: {}", place, cause.what()));
    }
}

std::future<Value> startDecoding(LoadResult result, const std::string& location, Form form)
{
    // Raw bytes are only moved, so that work is put off until get and needs no thread. For the
    // rest, both flags let the library defer the work as well.
    const std::launch when =
        form == Form::Raw ? std::launch::deferred : std::launch::async | std::launch::deferred;
    return std::async(when, decode, std::move(result), placeOf(location), form);
}

} // namespace

// With no connection nothing would ever load, so zero and negative numbers count as 1.
FetchQueue::FetchQueue(std::string name, int connections)
    : _name(std::move(name)), _connections(std::max(connections, 1))
{
    Stage::instance().betweenFrames.add({this, &FetchQueue::deliverArrivals});
}

void FetchQueue::add(const std::string& location, const std::string& id, Form form)
{
    // Without this, an older item with the same id would stay in the list with no entry in _byId,
    // and its untaken content would remain.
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
    // If the item is still being decoded on another thread, this waits for the end, as the
    // destructor of a future from std::async does.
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
    // Only the front of the list may load. With two connections and items A, B and C, C starts
    // once A or B has left the list; an item being decoded still holds its place.
    for (Item& item : _items | std::views::take(_connections)) {
        const auto onArrival = [&item](LoadResult& result) {
            item.content = startDecoding(std::move(result), item.location, item.form);
        };
        if (!item.load)
            item.load = loadBytes(item.location, onArrival);
    }
}

void FetchQueue::deliverArrivals()
{
    // A listener may change the list, so each search starts afresh.
    const auto hasArrived = [](const Item& item) { return item.content.valid(); };
    // A valid future means that decoding was set going, not that it is done; `deliver` waits for
    // the rest. Its get also makes the future invalid, so no item is found twice.
    for (auto item = _items.end(); (item = std::ranges::find_if(_items, hasArrived)) != _items.end();)
        Diagnostics::guard([&] { deliver(*item); });
}

void FetchQueue::deliver(Item& item)
{
    // A copy, because the item is erased before the signals are dispatched.
    const std::string id = item.id;
    std::string error;
    try {
        // The right side is evaluated first, so a get that throws leaves no entry in _contents.
        _contents[id] = item.content.get();
    } catch (const Error& failure) {
        error = failure.what();
    }
    _items.erase(_byId.extract(id).mapped());
    ++_endedInRun;
    fillConnections();

    // A listener's error must not keep the queue from completing.
    Diagnostics::guard([&] { error.empty() ? itemCompleted.dispatch(id) : itemFailed.dispatch(id, error); });
    // Counted after the item's own listeners, so that what they add is included: one ended and
    // three left give 0.25. Removed items count on neither side.
    const double share = static_cast<double>(_endedInRun) / static_cast<double>(_endedInRun + _items.size());
    Diagnostics::guard([&] { progressed.dispatch(share); });
    completeIfEmpty();
}

void FetchQueue::completeIfEmpty()
{
    // Posted calls may come late or more than once. An item added meanwhile, or a run already
    // completed, stops them here.
    if (!_running || !_items.empty())
        return;
    // Reset before the dispatch, so that a listener can call `start` for a new run.
    _running = false;
    _endedInRun = 0;
    completed.dispatch();
}

} // namespace dve
