#pragma once

namespace dve {

/// How loud a sound is, and where.
struct SoundTransform {
    bool operator==(const SoundTransform&) const = default;

    double volume = 1;
    /// From -1, left only, to 1, right only. A value beyond is kept, and heard as the nearer end.
    double pan = 0;
};

} // namespace dve
