#pragma once

#include "platform/input/controllers/GameInput.h"
#include "platform/input/controllers/PadProfile.h"

#include <map>

struct _SDL_GameController;

namespace dve {

/// The real game controllers. It follows the events that a window's host takes from SDL's queue.
class SdlGameInput final : public GameInput {
public:
    ~SdlGameInput() override;

    bool isSupported() const override { return _state != State::Failed; }
    void open() override;

private:
    enum class State { Closed, Open, Failed };

    struct Pad {
        std::shared_ptr<_SDL_GameController> handle;
        const PadProfile* profile;
        Ref<GameInputDevice> device;
    };

    void onSystemEvent(const SDL_Event& event);
    void openPad(int deviceIndex);
    void closePad(int instanceId);
    void moveControl(int instanceId, const SDL_Event& event);

    State _state = State::Closed;
    /// By SDL's instance id.
    std::map<int, Pad> _pads;
};

} // namespace dve
