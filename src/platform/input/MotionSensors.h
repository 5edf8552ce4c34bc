#pragma once

#include "foundation/Runtime.h"
#include "foundation/events/Signal.h"

namespace dve {

enum class Orientation { Default, RotatedRight, RotatedLeft, UpsideDown, Unknown };

struct AccelerometerReading {
    /// Along the device's axes, in multiples of the earth's gravity.
    double x = 0;
    double y = 0;
    double z = 0;
    /// In milliseconds.
    double timestamp = 0;
};

/// How the device is held and moved. A desktop has neither sensor; tests claim them and dispatch the signals.
struct MotionSensors {
    static MotionSensors& instance() { return Runtime::get<MotionSensors>(); }

    bool supportsOrientationChange = false;
    Signal<Orientation> orientationChanged;

    bool hasAccelerometer = false;
    /// Whether the system denies the application the readings.
    bool isAccelerometerMuted = false;
    Signal<const AccelerometerReading&> accelerometerUpdated;
};

} // namespace dve
