#pragma once

#include "engine/resource/bundle/ExternalResourceFile.h"
#include "foundation/Runtime.h"

#include <map>

namespace dve {

/// Loads bundle files, one at a time, and remembers which assets came from which. Names match in any case.
class ExternalResourceManager final : public Object {
    DVE_CLASS(ExternalResourceManager)

public:
    using FileCallback = Callback<ExternalResourceFile&>;

    /// An asset that a file registered.
    struct AssetRecord {
        std::string source;
        const Class* resType;
        /// The entry's value.
        Value cls;
    };

    static ExternalResourceManager& instance() { return Runtime::get<ExternalResourceManager>(); }

    /// Gives the file, which tells its progress; null, with no callback, for an empty name or while another
    /// file loads. No callback runs inside this call, and either may start the next load.
    Ref<ExternalResourceFile> load(const std::string& filename, FileCallback onLoaded = {},
                                   FileCallback onFailed = {}, bool forceReload = false);
    /// Gives back one reference to each of the file's assets. A file that is still loading counts as failed.
    void unload(const std::string& filename);

    bool isLoaded(const std::string& filename) const;
    bool isLoadingBundle() const { return _current.has_value(); }

    /// Adds to the records of the file that is loading.
    void registerResource(AssetRecord record);

private:
    struct KnownFile {
        Ref<ExternalResourceFile> file;
        std::vector<AssetRecord> assets;
    };

    struct CurrentLoad {
        std::string key;
        FileCallback onLoaded;
        FileCallback onFailed;
    };

    void onFileEnded();

    std::map<std::string, KnownFile> _files;
    std::optional<CurrentLoad> _current;
};

} // namespace dve
