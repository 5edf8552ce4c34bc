/*
 * Reading and writing of whole files in binary, with exceptions for failures.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

using Path = std::filesystem::path;

std::string readFile(const Path& path);
void writeFile(const Path& path, std::string_view bytes);

} // namespace bake
