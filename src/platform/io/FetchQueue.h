#pragma once

#include "foundation/events/Signal.h"
#include "foundation/values/Value.h"
#include "platform/io/PendingLoad.h"

#include <list>
#include <string>
#include <unordered_map>

namespace dve {

/// Fetches and decodes files, a limited number at a time, in the order of their addition. Its signals are
/// dispatched between frames, also while the game is paused.
class FetchQueue final : public Object {
public:
    /// What an item's content is to be: a `ByteArray`, a `Sound` or a `BitmapData`.
    enum class Form { ByExtension, Raw, Sound, Image };

    FetchQueue(std::string name, int connections);

    const std::string& name() const { return _name; }

    /// Takes the place of any item with that identifier.
    void add(const std::string& location, const std::string& id, Form form = Form::ByExtension);
    /// Whether the item is waiting, under way, or finished and not yet taken.
    bool contains(const std::string& id) const { return _byId.contains(id) || _contents.contains(id); }
    /// Nothing more is reported of the item.
    void remove(const std::string& id);

    /// True from `start` until everything queued has ended.
    bool isRunning() const { return _running; }
    void start();

    /// The content of a finished item, which the queue then forgets; undefined for any other.
    Value takeContent(const std::string& id);

    /// Given the identifier.
    Signal<const std::string&> itemCompleted;
    /// Given the identifier and a text that names the location and the cause. The item is forgotten.
    Signal<const std::string&, const std::string&> itemFailed;
    /// Given the share of this run's items that have ended, from 0 to 1.
    Signal<double> progressed;
    /// Everything queued has completed or failed.
    Signal<> completed;

private:
    struct Item {
        std::string id;
        std::string location;
        Form form;
        Ref<PendingLoad> load;
    };

    void fillConnections();
    void onLoaded(const Item& item, LoadResult& result);
    void completeIfEmpty();

    std::string _name;
    std::size_t _connections;
    bool _running = false;
    std::size_t _endedInRun = 0;
    /// The items that have not ended; those under way come first.
    std::list<Item> _items;
    std::unordered_map<std::string, std::list<Item>::iterator> _byId;
    std::unordered_map<std::string, Value> _contents;
};

} // namespace dve
