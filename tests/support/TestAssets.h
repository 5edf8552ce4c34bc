/*
 * Keeps files in memory that win over the asset folder's own, while a location that was not served
 * falls through to the base class. Locations are normalized both on serving and on reading, so
 * "a/../b.xml" and "b.xml" meet in one entry. Serving a location again replaces its content.
 */
#pragma once

#include "platform/io/AssetFolder.h"

#include <map>

namespace dve::test {

/// The asset folder, with files in memory laid over it: `assets.serve("level.xml", "<things/>")`.
class TestAssets final : public AssetFolder {
public:
    void serve(const std::filesystem::path& location, Bytes content)
    {
        _files[location.lexically_normal()] = std::move(content);
    }
    void serve(const std::filesystem::path& location, std::string_view text)
    {
        serve(location, toBytes(text));
    }

    Bytes read(const std::filesystem::path& location) const override
    {
        const auto found = _files.find(location.lexically_normal());
        return found != _files.end() ? found->second : AssetFolder::read(location);
    }

private:
    std::map<std::filesystem::path, Bytes> _files;
};

} // namespace dve::test
