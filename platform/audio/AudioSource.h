#pragma once
// A sound emitter on a scene object: one clip that Play starts (and may loop), plus any number
// of overlapping one-shots. Volume and mute apply to everything the source plays, at once. A
// muted source keeps playing silently, so it still counts as playing and keeps its position.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

namespace Engine {

class AudioSource : public Component {
  public:
    AudioSource();
    ~AudioSource() override;

    // settings
    const AudioClipPtr& clip() const {
        SyncFollower();
        return clip_;
    }
    // Another clip stops what Play started; the same clip again changes nothing.
    void SetClip(AudioClipPtr clip);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);  // also applies to the clip already playing
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    // Effects unless told: the player sets the level of each bus (AudioMixer::SetBusVolume).
    AudioBus bus() const { return bus_; }
    void SetBus(AudioBus bus);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]

    // How one-shots of one clip share the source: starts within `mergeSeconds` of each other
    // sound as one voice, a little louder than one (0: every start its own voice), and at most
    // `voiceCap` of them sound at once, the oldest fading out for a new one (0: no cap).
    void SetOneShotPolicy(float mergeSeconds, int voiceCap);
    // How long a stop of this source fades out (AudioMixer::kStopFadeSeconds unless set).
    void SetReleaseSeconds(float seconds);

    // The clip that plays on, looping, the moment the clip started by Play ends: no gap at
    // the seam. From then on it is this source's clip. Null: none.
    void SetFollower(AudioClipPtr follower);

    // playback
    // Starts the clip from its beginning, replacing what Play started before. `sfxID` only
    // labels the request record.
    void Play(int sfxID = -1);
    // Plays `clip` once at volume() * volumeScale, over whatever already sounds here.
    // `pitch` is the playback rate (1: as recorded).
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f, int sfxID = -1,
                     float pitch = 1.0f);
    // Stops the clip and every one-shot of this source; what sounds fades out over the release.
    void Stop();
    // True while the clip or any one-shot still sounds (muted or not).
    bool isPlaying() const;

    // lifecycle
    void OnDisable() override;  // an inactive object makes no sound

  private:
    void PushSettings();
    // Takes in that the follower has begun, if it has.
    void SyncFollower() const;

    mutable AudioClipPtr clip_;
    mutable AudioClipPtr follower_;
    mutable bool followerLoop_ = false;
    int channel_ = -1;
    float volume_ = 1.0f;
    AudioBus bus_ = AudioBus::Effects;
    mutable bool loop_ = false;
    bool mute_ = false;
    float mergeSeconds_ = 0.0f;
    int voiceCap_ = 0;
    float releaseSeconds_ = AudioMixer::kStopFadeSeconds;
    bool warnedNoClip_ = false;  // Play may be retried every frame; say it once
};

}  // namespace Engine
