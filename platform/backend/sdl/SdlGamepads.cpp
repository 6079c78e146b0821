/*
 * Keeps the open SDL controllers in pads_ and passes their input on to Input. After Open,
 * HandleEvent takes the events one at a time: device events go to Add or Remove, which change the
 * list and report its new size, while button and axis events are translated and set directly.
 * Those do not look at which pad sent them, so two pads write to the same state. The handles are
 * released only by Remove and Close, as the class has no destructor to do it.
 */
#include "platform/backend/sdl/SdlGamepads.h"

#include <string>

#include "platform/input/Input.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {

// Gives false and leaves out untouched for a button without a case, such as the guide button or a
// stick press.
bool ButtonFromSdl(Uint8 b, PadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = PadButton::A;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = PadButton::B;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = PadButton::X;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = PadButton::Y;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = PadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = PadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = PadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = PadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = PadButton::DPadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = PadButton::DPadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = PadButton::DPadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = PadButton::DPadRight;
            return true;
        default:
            return false;
    }
}

// SDL reports the triggers as axes, so they are found here and not among the buttons.
bool AxisFromSdl(Uint8 a, PadAxis& out) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            out = PadAxis::LeftX;
            return true;
        case SDL_CONTROLLER_AXIS_LEFTY:
            out = PadAxis::LeftY;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            out = PadAxis::RightX;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            out = PadAxis::RightY;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            out = PadAxis::LeftTrigger;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            out = PadAxis::RightTrigger;
            return true;
        default:
            return false;
    }
}

}  // namespace

bool SdlGamepads::Open() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("input: no game controller support: ") + SDL_GetError());
        return false;
    }
    open_ = true;
    // Pads already plugged in arrive as device-added events too.
    return true;
}

// Can be called twice or after a failed Open: the list is then empty and open_ is false. The pads
// are closed first, while the subsystem that owns them is still running.
void SdlGamepads::Close() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
    Input::SetPadCount(0);
    // SDL counts the starts of a subsystem, so only a successful Open may be matched by a quit.
    if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    open_ = false;
}

void SdlGamepads::Add(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Warning(std::string("input: a game controller would not open: ") + SDL_GetError());
        return;
    }
    // The device index is just a position in SDL's current list and shifts as pads come and go;
    // the instance id stays with a pad while it is connected, so duplicates are found by it.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    for (SDL_GameController* known : pads_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(known)) == id) {
            // Gives back only the extra reference; the handle already in pads_ stays open.
            SDL_GameControllerClose(pad);  // opened twice: SDL counts references
            return;
        }
    pads_.push_back(pad);
    Input::SetPadCount(static_cast<int>(pads_.size()));
    const char* name = SDL_GameControllerName(pad);
    Log::Info(std::string("input: game controller connected: ") + (name ? name : "unnamed"));
}

// An id that is not in the list changes nothing, as for a pad that would not open in Add.
void SdlGamepads::Remove(SDL_JoystickID id) {
    for (std::size_t i = 0; i < pads_.size(); ++i) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pads_[i])) != id) continue;
        SDL_GameControllerClose(pads_[i]);
        pads_.erase(pads_.begin() + static_cast<std::ptrdiff_t>(i));
        Input::SetPadCount(static_cast<int>(pads_.size()));
        Log::Info("input: game controller disconnected");
        // The erase has moved the later pads down one place, and an id is listed only once, so the
        // search ends here.
        return;
    }
}

bool SdlGamepads::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // In an added event the field which is a device index, but in a removed event it is an
            // instance id, hence the different parameters of Add and Remove.
            Add(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Remove(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton b{};
            if (ButtonFromSdl(e.cbutton.button, b))
                Input::SetPadButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
            // A button without a mapping still counts as handled, so the caller does not get it
            // back as an unknown event.
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            PadAxis a{};
            // SDL's axis values run from -32768 to 32767: 32767 becomes 1.0 and 0 stays 0, while
            // -32768 comes out just below -1, at about -1.00003. No dead zone is applied here.
            if (AxisFromSdl(e.caxis.axis, a))
                Input::SetPadAxis(a, static_cast<float>(e.caxis.value) / 32767.0f);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace Engine
