#pragma once

// What every fuzzer shares: how it reports a finding, and how a reader may refuse a file.

#include "foundation/Error.h"

#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <string>

namespace dve::fuzz {

[[noreturn]] inline void finding(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

/// Runs `read` on a file: a format error is the reader's refusal of it, and any other exception a finding.
template <typename Read>
void readOrRefuse(Read&& read)
{
    try {
        read();
    } catch (const FormatError&) {
    } catch (const std::exception& error) {
        finding(fmt::format("The reader raised an exception of the wrong kind: {}", error.what()));
    }
}

} // namespace dve::fuzz
