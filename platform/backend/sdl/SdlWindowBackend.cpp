#include "platform/backend/sdl/SdlWindowBackend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/backend/sdl/BareX11Fullscreen.h"
#include "platform/backend/sdl/KeyMap.h"
#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"

namespace Engine {

std::unique_ptr<Backend> Backend::CreateWindowed(const BackendOptions& options,
                                                 std::string* error) {
    return SdlWindowBackend::Create(options, error);
}

std::unique_ptr<Backend> SdlWindowBackend::Create(const BackendOptions& options,
                                                  std::string* error) {
    // Phones send touches; mouse events they also synthesise are dropped below, and we never
    // want SDL to turn real mouse input into touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // The click that brings the window forward is a click too: Restart takes one, not two.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL falls back to its off-screen video driver when there is no display, which would give
    // a window nobody sees; only someone who names a driver gets it.
    const bool driverNamed = std::getenv("SDL_VIDEODRIVER") != nullptr;
#if defined(__linux__) && !defined(__ANDROID__)
    if (!driverNamed) {
        const bool x11 = std::getenv("DISPLAY") != nullptr;
        const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
        if (!x11 && !wayland) {
            if (error) *error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
            return nullptr;
        }
        // Without a Wayland session, trying Wayland only adds its client library's complaint
        // to our own one-line error.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? nullptr : "x11");
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverNamed && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (error) *error = std::string("no display: only the ") + driver + " video driver works";
        return nullptr;
    }

    std::unique_ptr<SdlWindowBackend> b(new SdlWindowBackend());
    const int w = options.width > 0 ? options.width : 1280;
    const int h = options.height > 0 ? options.height : 720;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    b->fullscreen_ = options.fullscreen;
    b->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!b->window_) {
        if (error) *error = std::string("no window: ") + SDL_GetError();
        return nullptr;  // the destructor gives the video subsystem back
    }
    SetIcon(b->window_, options);
    Uint32 accelerated = SDL_RENDERER_ACCELERATED;
    if (options.vsync) accelerated |= SDL_RENDERER_PRESENTVSYNC;
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, accelerated);
    if (!b->renderer_) {
        Log::Warning(std::string("render: no accelerated renderer (") + SDL_GetError() +
                     "), drawing in software");
        b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!b->renderer_) {
        if (error) *error = std::string("no renderer: ") + SDL_GetError();
        return nullptr;
    }
    // After the renderer: making one may build the window anew at its windowed size.
    if (options.fullscreen) FitFullscreenByHand(b->window_, true);
    b->textures_ = std::make_unique<SdlTextureCache>(b->renderer_);
    SDL_RendererInfo info{};
    b->vsync_ = SDL_GetRendererInfo(b->renderer_, &info) == 0 &&
                (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
#ifdef __EMSCRIPTEN__
    // The page's animation frames pace a browser build; waiting inside one only loses time.
    b->vsync_ = true;
#endif
    b->RefreshSize();
    b->gamepads_.Open();  // a game without pads still plays

    const char* platform = SDL_GetPlatform();
    if (std::strcmp(platform, "Android") == 0 || std::strcmp(platform, "iOS") == 0)
        Input::isMobilePlatform = true;
    return b;
}

// The task bar and the window switcher show it; a window without one gets a generic picture.
void SdlWindowBackend::SetIcon(SDL_Window* window, const BackendOptions& options) {
    if (!options.iconRgb || options.iconSize <= 0) return;
    const int side = options.iconSize;
    // SDL copies the pixels into the window's own icon, so the surface only borrows them.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(options.iconRgb), side, side,
                                           24, side * 3, SDL_PIXELFORMAT_RGB24);
    if (!icon) {
        Log::Warning(std::string("window: no icon: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

SdlWindowBackend::~SdlWindowBackend() {
    gamepads_.Close();
    textures_.reset();  // textures belong to the renderer, so they go first
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // audio, if open, stays open
}

void SdlWindowBackend::RefreshSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        SDL_GetWindowSize(window_, &w, &h);
    w = w > 0 ? w : 1;
    h = h > 0 ? h : 1;
    if (w != width_ || h != height_) {
        // Without a window manager a mode change may come with no size event, which leaves
        // the renderer drawing into the old rectangle: the view is set from the drawable.
        SDL_RenderSetViewport(renderer_, nullptr);
    }
    width_ = w;
    height_ = h;
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    if (windowWidth_ <= 0) windowWidth_ = width_;
    if (windowHeight_ <= 0) windowHeight_ = height_;
    // A point is a window pixel (the browser's CSS pixel): a finger's size is given in them.
    SetScreenSize(width_, height_, static_cast<float>(width_) / static_cast<float>(windowWidth_));
    Screen::SetSafeInsets(PageSafeInsets());
}

// The edges a notch or a home bar take, as the hosting page reads them (CSS pixels); none
// outside a browser, or from a page that does not say.
ScreenInsets SdlWindowBackend::PageSafeInsets() {
#ifdef __EMSCRIPTEN__
    ScreenInsets in;
    float* out[4] = {&in.left, &in.top, &in.right, &in.bottom};
    for (int side = 0; side < 4; ++side) {
        // clang-format off
        *out[side] = static_cast<float>(EM_ASM_DOUBLE({
            try {
                if (typeof Module.coilrushSafeArea != 'function') return 0;
                const v = Number(Module.coilrushSafeArea()[$0]);
                return isFinite(v) ? v : 0;
            } catch (e) {
                return 0;
            }
        }, side));
        // clang-format on
    }
    return in;
#else
    return {};
#endif
}

// SDL gives the composition cursor in code points; the field counts bytes.
int SdlWindowBackend::CursorByte(const char* utf8, int codepoints) {
    int byte = 0;
    for (int n = 0; utf8[byte] != '\0'; ++byte) {
        if ((static_cast<unsigned char>(utf8[byte]) & 0xC0) != 0x80 && n++ == codepoints) break;
    }
    return byte;
}

void SdlWindowBackend::PlaceTextInput() {
    // The input method's candidate window opens beside the field, in window coordinates.
    Vec2 topLeft, size;
    Input::TextInputArea(topLeft, size);
    const float kx = static_cast<float>(windowWidth_) / static_cast<float>(width_);
    const float ky = static_cast<float>(windowHeight_) / static_cast<float>(height_);
    SDL_Rect r{static_cast<int>(topLeft.x * kx), static_cast<int>(topLeft.y * ky),
               static_cast<int>(size.x * kx), static_cast<int>(size.y * ky)};
    if (r.x == textRect_.x && r.y == textRect_.y && r.w == textRect_.w && r.h == textRect_.h)
        return;
    textRect_ = r;
    SDL_SetTextInputRect(&r);
}

Vec2 SdlWindowBackend::ToPixels(float x, float y) const {
    return {x * static_cast<float>(width_) / static_cast<float>(windowWidth_),
            y * static_cast<float>(height_) / static_cast<float>(windowHeight_)};
}

void SdlWindowBackend::ToggleFullscreen() {
    // The window's own flags say where it is: without a window manager a switch may not take,
    // or the window may come back from fullscreen at another size.
    const bool isFullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    const Uint32 mode = isFullscreen ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (SDL_SetWindowFullscreen(window_, mode) != 0) {
        Log::Warning(std::string("window: fullscreen switch failed: ") + SDL_GetError());
        RefreshSize();
        return;
    }
    fullscreen_ = !isFullscreen;
    FitFullscreenByHand(window_, fullscreen_);
    // The mode change lands before its size events, if any come at all: the view follows
    // the drawable the window really has now, and again on each later frame (PumpEvents).
    SDL_PumpEvents();
    RefreshSize();
}

void SdlWindowBackend::ReleaseEverything() {
    // Keys let go while another window had focus would otherwise stay held.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k)
        if (Input::GetKey(static_cast<Key>(k))) Input::SetKey(static_cast<Key>(k), false);
    for (int button = 0; button < 3; ++button)
        if (Input::GetMouseButton(button)) Input::SetMouseButton(button, false);
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
        Input::SetPadButton(static_cast<PadButton>(b), false);
}

void SdlWindowBackend::HandleKey(const SDL_KeyboardEvent& e, bool down) {
    const Key key = KeyFromSdl(e.keysym.sym);
    if (down && !e.repeat) {
        const bool altEnter = (e.keysym.sym == SDLK_RETURN || e.keysym.sym == SDLK_KP_ENTER) &&
                              (e.keysym.mod & KMOD_ALT);
        if (e.keysym.sym == SDLK_F11 || altEnter) ToggleFullscreen();
    }
    if (key == Key::Unknown) return;
    if (down && e.repeat)
        Input::RepeatKey(key);  // held Backspace keeps deleting
    else
        Input::SetKey(key, down);
}

bool SdlWindowBackend::PumpEvents() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                HandleKey(e.key, e.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a touch, seen below
                Input::SetMousePosition(
                    ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                                   : e.button.button == SDL_BUTTON_RIGHT  ? 1
                                   : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
                if (button < 0) break;
                Input::SetMousePosition(
                    ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                Input::SetMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger coordinates are fractions of the window.
                const Vec2 p{e.tfinger.x * static_cast<float>(width_),
                             e.tfinger.y * static_cast<float>(height_)};
                const auto finger = static_cast<std::int64_t>(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN)
                    Input::TouchDown(finger, p);
                else if (e.type == SDL_FINGERMOTION)
                    Input::TouchMove(finger, p);
                else
                    Input::TouchUp(finger, p);
                break;
            }
            case SDL_TEXTINPUT:
                Input::AddTextInput(e.text.text);
                break;
            case SDL_TEXTEDITING:
                // An input method's text in the making; an empty one means it was committed
                // (a text input event follows) or dropped.
                Input::SetComposition(e.edit.text, CursorByte(e.edit.text, e.edit.start));
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                ReleaseEverything();
                Input::NoteFocusLost();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                    ReleaseEverything();
                    Input::NoteFocusLost();
                }
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESIZED ||
                    e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                    RefreshSize();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                    damaged_ = true;
                break;
            default:
                gamepads_.HandleEvent(e);
                break;
        }
    }
    // Text entry (the name field) turns the platform's text input on only while it is wanted,
    // so a phone shows its keyboard just then.
    const bool wantText = Input::TextInputWanted();
    if (wantText != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (wantText)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    if (wantText) PlaceTextInput();
    // Moving to a screen of another density changes the drawable without a size event on
    // some systems; asking is cheap.
    RefreshSize();
    return open;
}

void SdlWindowBackend::Present(const DrawList& frame, Color clear) {
    // A software renderer draws into the window's surface, which a resize makes anew.
    if (textures_->Software()) textures_->SetTarget(SDL_GetWindowSurface(window_));
    SubmitDrawList(renderer_, *textures_, frame, clear);
    SDL_RenderPresent(renderer_);
    if (!vsync_) pacer_.Wait(Time::paused ? kPausedFrameRate : Time::targetFrameRate);
    last_ = frame;  // copies into storage kept from earlier frames
    lastClear_ = clear;
    damaged_ = false;
}

bool SdlWindowBackend::ShowsAlready(const DrawList& frame, Color clear) const {
    return !damaged_ && clear == lastClear_ && frame.SameAs(last_);
}

void SdlWindowBackend::WaitForInput(double seconds) {
#ifdef __EMSCRIPTEN__
    (void)seconds;  // the page's animation frames pace a browser build; a page never blocks
#else
    // Leaves the event in the queue: the next frame's PumpEvents reads it as usual.
    SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(seconds * 1000.0)));
#endif
}

bool SdlWindowBackend::SaveScreenshot(const std::string& path, std::string* error) {
    return offscreen_.SavePng(last_, lastClear_, width_, height_, path, error);
}

}  // namespace Engine
