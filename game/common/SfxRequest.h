#pragma once
// Lets a component that sits below the shell in the folder stack (the shop, the wheel) ask for
// a numbered sound without including the player that owns the clips.
//
//   RequestSfx(SfxID::kClick);        // plays at volume 1 when a sound player is live
//
// The shell's SfxPlayer answers the request once it has woken; before that, or in a scene
// without one, a request is silently dropped, as a PlaySfx on a missing player would be.

namespace Coilrush {

struct SfxRequest {
    using PlayFn = void (*)(int sfxID, float vol);
    static inline PlayFn play = nullptr;
};

inline void RequestSfx(int sfxID, float vol = 1.0f) {
    if (SfxRequest::play) SfxRequest::play(sfxID, vol);
}

}  // namespace Coilrush
