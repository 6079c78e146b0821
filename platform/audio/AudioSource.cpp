/*
 * Drives one mixer channel per source: the constructor opens it, the destructor closes it, and the
 * methods between change its settings or start and stop voices on it. The mixer can move from the
 * clip to the follower by itself, so the fields here may lag behind what sounds. SyncFollower
 * catches up by comparing the channel's primary clip with follower_, and it runs before the clip
 * is read or replaced and before isPlaying answers.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {
// NaN is tested first because std::clamp would let it through: its comparisons with the limits are
// both false.
float SafeVolume(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

AudioSource::AudioSource() : channel_(AudioMixer::OpenChannel()) {}

AudioSource::~AudioSource() {
    AudioMixer::CloseChannel(channel_);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Synced first so that the comparison below is made with the clip that sounds now: if the
    // follower has already taken over, setting that same clip leaves it playing.
    SyncFollower();
    if (clip == clip_) return;
    AudioMixer::StopVoices(channel_, true);
    clip_ = std::move(clip);
    follower_.reset();
    warnedNoClip_ = false;
}

void AudioSource::SetFollower(AudioClipPtr follower) {
    SyncFollower();
    follower_ = std::move(follower);
    AudioMixer::SetPrimaryNext(channel_, follower_);
}

// Const because clip() and isPlaying() need it, hence the mutable fields. A follower equal to
// clip_ returns early, as the primary clip could not tell one from the other.
void AudioSource::SyncFollower() const {
    if (!follower_ || follower_ == clip_) return;
    if (AudioMixer::PrimaryClip(channel_) != follower_) return;
    clip_ = follower_;
    follower_.reset();
    loop_ = true;
    AudioMixer::Record("loop", clip_, -1, volume_);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    AudioMixer::SetPrimaryLoop(channel_, loop);
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    PushSettings();
}

void AudioSource::SetVolume(float volume) {
    volume = SafeVolume(volume);
    if (volume == volume_) return;
    volume_ = volume;
    PushSettings();
}

void AudioSource::SetBus(AudioBus bus) {
    bus_ = bus;
    AudioMixer::SetChannelBus(channel_, bus);
}

void AudioSource::SetOneShotPolicy(float mergeSeconds, int voiceCap) {
    mergeSeconds_ = mergeSeconds;
    voiceCap_ = voiceCap;
    AudioMixer::SetChannelPolicy(channel_, mergeSeconds_, voiceCap_, releaseSeconds_);
}

void AudioSource::SetReleaseSeconds(float seconds) {
    // NaN falls back to the default fade; other values are passed on unclamped.
    releaseSeconds_ = std::isnan(seconds) ? AudioMixer::kStopFadeSeconds : seconds;
    AudioMixer::SetChannelPolicy(channel_, mergeSeconds_, voiceCap_, releaseSeconds_);
}

void AudioSource::PushSettings() {
    AudioMixer::SetChannel(channel_, volume_, mute_);
}

void AudioSource::Play(int sfxID) {
    if (!clip_) {
        if (!warnedNoClip_)
            Log::Warning("audio: \"" + gameObject().name + "\" was asked to play without a clip");
        warnedNoClip_ = true;
        return;
    }
    AudioMixer::StartVoice(channel_, clip_, 1.0f, loop_, true);
    // Handed over again after each start, so that a follower set before Play is attached to the
    // new voice too.
    if (follower_) AudioMixer::SetPrimaryNext(channel_, follower_);
    AudioMixer::Record(loop_ ? "loop" : "play", clip_, sfxID, volume_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale, int sfxID, float pitch) {
    if (!clip) {
        Log::Warning("audio: \"" + gameObject().name + "\" was given no clip for a one-shot");
        return;
    }
    // NaN and negative scales become silence, but there is no upper limit: a scale of 2 is passed
    // on as 2.
    volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    AudioMixer::StartVoice(channel_, clip, volumeScale, false, false, pitch);
    AudioMixer::Record("oneshot", clip, sfxID, volumeScale, pitch);
}

void AudioSource::Stop() {
    // Only a stop that silences something is a request worth recording; callers stop idle
    // sources every frame.
    if (AudioMixer::StopVoices(channel_, false)) AudioMixer::Record("stop", clip_, -1, volume_);
}

bool AudioSource::isPlaying() const {
    SyncFollower();
    return AudioMixer::IsChannelPlaying(channel_);
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace Engine
