#pragma once

#include "engine/core/input/InputKey.h"
#include "engine/core/loop/ITickedObject.h"
#include "engine/entity/IEntity.h"
#include "foundation/Runtime.h"
#include "platform/input/MotionSensors.h"

namespace dve {

/// Builds and keeps current `Game`: what expressions and the paths "#Game.…" know of the screen, time, input
/// and level.
class GlobalExpressionManager final : public Object, public ITickedObject {
    DVE_CLASS(GlobalExpressionManager)

public:
    static constexpr int controllerSlots = 4;

    /// The engine must have its stage.
    static GlobalExpressionManager& instance() { return Runtime::get<GlobalExpressionManager>(); }

    /// A member of `Game`, made if it is missing.
    Object& section(Name name) const;
    /// Fits `baseScreenSize` to the device and writes `Game.Screen`.
    void calculateScreenSize();

    void onTick(double deltaTime) override;
    bool ignoreTimeScale() const override { return _ignoreTimeScale; }
    void setIgnoreTimeScale(bool ignore) override { _ignoreTimeScale = ignore; }

    /// The size for which the layout is authored.
    Live<Point> baseScreenSize;
    double screenScale = 1;
    Name screenLayout = "Portrait";
    Name screenOrientation = "Portrait";
    /// The entity "Game", whose components are the members of `Game` other than `System`.
    Ref<IEntity> globalExpressionEntity;

private:
    template <class T, class... Args>
    friend Ref<T> makeRef(Args&&... args);

    GlobalExpressionManager();

    void publishInput();
    void publishLevel();
    void startSensors();
    void makeEntity();
    void resetControllers();
    void onOrientationChange(Orientation orientation);
    void onAccelerometerUpdate(const AccelerometerReading& reading);

    Ref<Object> _game;
    bool _ignoreTimeScale = true;
};

} // namespace dve
