#pragma once

#include "foundation/geometry/Geometry.h"

#include <array>

namespace dve {

/// One measure that a joint controls. It grows at axis · (v2 - v1) + turn2 · w2 - turn1 · w1.
struct JointRow {
    Point axis;
    double turn1 = 0;
    double turn2 = 0;
    /// By how much the measure is too large.
    double error = 0;
    /// How fast it should grow.
    double rate = 0;
};

/// What a joint demands of its bodies in one step. A demand that is not finite is left out.
struct JointRows {
    struct Block {
        void add(const JointRow& row)
        {
            if (row.axis.isFinite() && std::isfinite(row.turn1 + row.turn2 + row.error + row.rate))
                rows.at(count++) = row;
        }

        std::array<JointRow, 3> rows;
        std::size_t count = 0;
    };

    /// Keeps the row's `error`, here the measure itself, between two limits. Crossed limits hold it at `min`.
    void keepBetween(JointRow row, double min, double max)
    {
        const double value = row.error;
        if (min >= max) {
            row.error = value - min;
            locks.add(row);
        } else if (value - max > min - value) {
            row.error = value - max;
            limit.add(row);
        } else {
            limit.add({-row.axis, -row.turn1, -row.turn2, min - value});
        }
    }

    /// Their errors are to be 0.
    Block locks;
    /// At most one row, whose error is to be 0 or less.
    Block limit;
};

} // namespace dve
