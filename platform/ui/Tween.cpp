/*
 * Runs timed value changes and the sequences built from them. Tweens live in a shared slot store
 * and are reached through handles of slot and generation, so a handle to a freed tween finds
 * nothing. Update advances the roots once per call, and Render turns elapsed time into a value or,
 * for a sequence, passes its local time on to the items. Ending a tween during an update only
 * marks it; the sweep afterwards frees marked roots together with their children. Callbacks may
 * therefore create or kill tweens while the loop is running.
 */
#include "platform/ui/Tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace Engine {
namespace {

using Value4 = std::array<float, 4>;
// Tolerance in seconds for rounding in summed frame times: 0.9999995 s already counts as the end
// of a 1 s tween.
constexpr double kEps = 1e-6;

// One entry on a sequence's timeline, either a child tween or a callback. The generation is kept
// with the slot so that a child freed and replaced by another tween is not mistaken for the old
// one.
struct SeqItem {
    std::uint32_t slot = 0;  // 0: a callback
    std::uint32_t generation = 0;
    float start = 0.0f;
    std::function<void()> callback;
    // Keeps a callback to a single run, although Render passes over all the items again on every
    // update.
    bool fired = false;
};

// State of one tween or sequence. Plain tweens use get, set, from and to; sequences use items and
// lastStart, and share the timing fields.
struct TweenData {
    std::uint32_t generation = 0;  // 0: a free slot
    bool killed = false;           // finished or killed: skipped, freed by the next sweep
    bool isSequence = false;
    bool started = false;    // start value read
    bool completed = false;  // reached its end (onComplete has run)
    // This and timeScale count only on a root, since a child gets its time from the sequence.
    bool unscaled = false;
    float timeScale = 1.0f;
    // Kept apart from target so that a tween without a target is not taken for one whose target
    // has gone.
    bool hasTarget = false;
    // Set by SetFrom; Render then leaves from alone instead of reading the current value.
    bool fixedFrom = false;
    std::uint32_t parent = 0;  // owning sequence's slot; 0 for a root
    ObjectRef target;
    float duration = 0.0f;
    float delay = 0.0f;
    double elapsed = 0.0;
    std::uint64_t createdFrame = 0;
    Ease ease = Ease::OutQuad;
    EaseCurve curve;
    std::function<Value4()> get;
    std::function<void(const Value4&)> set;
    Value4 from{}, to{};
    std::function<void()> onComplete;
    // sequences
    std::vector<SeqItem> items;
    // Start of the tween placed last, which Join reuses; callbacks and intervals leave it
    // unchanged.
    float lastStart = 0.0f;
};

// A deque is used because adding slots at its end leaves references to existing ones valid.
struct Store {
    std::deque<TweenData> slots = std::deque<TweenData>(1);  // slot 0 is never used
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> roots;  // creation order
    std::uint32_t nextGeneration = 1;
    bool updating = false;
};
Store& S() {
    static Store s;
    return s;
}

// Resolves a handle, or gives null when the slot was freed or reused. Generation 0 marks a free
// slot and so is refused outright.
TweenData* Find(std::uint32_t slot, std::uint32_t generation) {
    Store& s = S();
    if (slot == 0 || slot >= s.slots.size()) return nullptr;
    TweenData& d = s.slots[slot];
    return d.generation == generation && generation != 0 ? &d : nullptr;
}

std::uint32_t Allocate() {
    Store& s = S();
    std::uint32_t slot;
    if (!s.freeSlots.empty()) {
        slot = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(s.slots.size());
        s.slots.emplace_back();
    }
    TweenData& d = s.slots[slot];
    d = TweenData{};
    d.generation = s.nextGeneration++;
    // When the counter wraps around it skips 0, which would make a live tween look free.
    if (s.nextGeneration == 0) s.nextGeneration = 1;
    d.createdFrame = Time::frameCount;
    s.roots.push_back(slot);
    return slot;
}

// Frees a tween and, for a sequence, its children at any depth. Resetting the generation to 0 is
// what turns the outstanding handles stale.
void Free(std::uint32_t slot) {
    Store& s = S();
    TweenData& d = s.slots[slot];
    for (const SeqItem& item : d.items)
        if (item.slot && Find(item.slot, item.generation)) Free(item.slot);
    d = TweenData{};
    s.freeSlots.push_back(slot);
}

// Seconds the item occupies on its parent's timeline.
float Length(const TweenData& d) {
    return d.delay + d.duration;
}

// A custom curve takes precedence over the named ease.
float Shape(const TweenData& d, float p) {
    return d.curve ? d.curve(p) : Evaluate(d.ease, p);
}

bool TargetGone(const TweenData& d) {
    return d.hasTarget && !d.target.Alive();
}

void Finish(TweenData& d) {
    if (d.completed) return;
    // Set before the callback runs, so a completing Kill from inside it cannot run the callback a
    // second time.
    d.completed = true;
    if (d.onComplete) {
        auto callback = d.onComplete;  // the callback may kill or reuse this tween
        callback();
    }
}

// Shows the tween as it is t seconds after it was placed (delay included).
void Render(std::uint32_t slot, double t) {
    TweenData& d = S().slots[slot];  // deque: stays put while callbacks add tweens
    if (d.killed) return;
    // The setters may write through raw pointers into the target, so this test has to come before
    // get and set are called.
    if (TargetGone(d)) {
        d.killed = true;
        return;
    }
    // With a delay of 0.5 and a duration of 2, t = 1 gives inner 0.5 and progress 0.25. A duration
    // of 0 is at its end as soon as the delay has passed.
    const double inner = t - d.delay;
    if (inner < -kEps) return;
    const float p =
        d.duration > 0.0f ? static_cast<float>(std::clamp(inner / d.duration, 0.0, 1.0)) : 1.0f;
    const bool atEnd = inner + kEps >= d.duration;
    if (!d.isSequence) {
        if (!d.started) {
            d.started = true;
            // The start value is read only once the delay has passed, so a tween later in a
            // sequence continues from where the earlier ones left the value.
            if (!d.fixedFrom && d.get) d.from = d.get();
        }
        // The end uses exactly 1, whatever the curve returns there, so the tween lands on its
        // target value.
        const float e = atEnd ? 1.0f : Shape(d, p);
        Value4 v{};
        for (int i = 0; i < 4; ++i) v[i] = d.from[i] + (d.to[i] - d.from[i]) * e;
        if (d.set) d.set(v);
        if (atEnd) Finish(d);
        return;
    }
    d.started = true;
    // The sequence's own ease bends its timeline: the shaped progress becomes the local time
    // handed to the items.
    const double local = atEnd ? d.duration : static_cast<double>(Shape(d, p)) * d.duration;
    const std::uint32_t generation = d.generation;
    // The size is read again on each pass because a callback may add items. Items run in the order
    // they were placed, not by start time, so when two started children write the same value the
    // later placed one wins.
    for (std::size_t i = 0; i < S().slots[slot].items.size(); ++i) {
        TweenData& seq = S().slots[slot];
        if (seq.generation != generation || seq.killed) return;  // a callback ended it
        SeqItem& item = seq.items[i];
        if (local + kEps < item.start) continue;
        if (item.slot == 0) {
            if (item.fired) continue;
            item.fired = true;
            // Copied before the call, since a callback that adds items can move the vector's
            // storage.
            auto callback = item.callback;
            if (callback) callback();
        } else if (Find(item.slot, item.generation)) {
            // A child past its end is rendered again and keeps writing its end value, but Finish
            // lets its completion callback run only once.
            Render(item.slot, local - item.start);
        }
    }
    TweenData& seq = S().slots[slot];
    if (seq.generation == generation && !seq.killed && atEnd) Finish(seq);
}

// Whether the tween, or any child nested in it, acts on this object.
bool Holds(const TweenData& d, ObjectRef ref) {
    if (d.hasTarget && d.target == ref) return true;
    for (const SeqItem& item : d.items)
        if (item.slot)
            if (const TweenData* child = Find(item.slot, item.generation);
                child && Holds(*child, ref))
                return true;
    return false;
}

// Drops roots that were freed, adopted or killed. Update calls it after its loop, because removing
// entries earlier would shift the indices still in use.
void Sweep() {
    Store& s = S();
    std::erase_if(s.roots, [&](std::uint32_t slot) {
        TweenData& d = s.slots[slot];
        // A sequence created before its child comes first in the list, so freeing it may already
        // have freed the child met here.
        if (d.generation == 0) return true;
        if (d.parent != 0) return true;  // moved into a sequence
        if (!d.killed) return false;
        Free(slot);
        return true;
    });
}

// Handles reach their protected slot through this one derived type.
struct HandleMaker : Tween {
    HandleMaker(std::uint32_t slot, std::uint32_t generation) {
        slot_ = slot;
        generation_ = generation;
    }
};
Tween MakeHandle(std::uint32_t slot, std::uint32_t generation) {
    return HandleMaker(slot, generation);
}

Tween Make(const GameObject* target, std::function<Value4()> get,
           std::function<void(const Value4&)> set, Value4 to, float duration) {
    const std::uint32_t slot = Allocate();
    TweenData& d = S().slots[slot];
    if (target) {
        d.hasTarget = true;
        d.target = target->Ref();
    }
    d.get = std::move(get);
    d.set = std::move(set);
    d.to = to;
    // The finite test also catches NaN, which the comparison with zero would let through.
    if (duration < 0.0f || !std::isfinite(duration)) {
        Log::Warning("tween: duration " + std::to_string(duration) + " is not valid, using 0");
        duration = 0.0f;
    }
    d.duration = duration;
    return MakeHandle(slot, d.generation);
}

}  // namespace

// A tween still waiting out its delay counts as active; a marked one does not, even while its slot
// is still held.
bool Tween::IsActive() const {
    const TweenData* d = Find(slot_, generation_);
    return d && !d->killed && !d->completed;
}
// Leaves out the delay; for a sequence this is the length of its timeline so far.
float Tween::Duration() const {
    const TweenData* d = Find(slot_, generation_);
    return d ? d->duration : 0.0f;
}
// Includes the delay. Update advances it for roots only, so a child's progress inside a sequence
// does not show here.
float Tween::Elapsed() const {
    const TweenData* d = Find(slot_, generation_);
    return d ? static_cast<float>(d->elapsed) : 0.0f;
}

// Like the setters below, does nothing on a stale handle and returns the same handle for chaining.
Tween& Tween::SetEase(Ease ease) {
    if (TweenData* d = Find(slot_, generation_)) {
        d->ease = ease;
        // Without this an earlier custom curve would still override the named ease.
        d->curve = nullptr;
    }
    return *this;
}
Tween& Tween::SetEase(EaseCurve curve) {
    if (TweenData* d = Find(slot_, generation_)) d->curve = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    // Negative and NaN delays both become 0. Set the delay before placing the tween in a sequence,
    // which measures its length at that moment.
    if (TweenData* d = Find(slot_, generation_)) d->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenData* d = Find(slot_, generation_)) d->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetTimeScale(float scale) {
    if (TweenData* d = Find(slot_, generation_)) {
        if (scale < 0.0f || !std::isfinite(scale)) {
            Log::Warning("tween: time scale " + std::to_string(scale) + " is not valid, using 0");
            scale = 0.0f;
        }
        d->timeScale = scale;
    }
    return *this;
}
// With null the tween is no longer tied to any object's lifetime, and KillTweensOf no longer finds
// it by its own target.
Tween& Tween::SetTarget(const GameObject* target) {
    if (TweenData* d = Find(slot_, generation_)) {
        d->hasTarget = target != nullptr;
        d->target = target ? target->Ref() : ObjectRef{};
    }
    return *this;
}
Tween& Tween::SetFrom(Vec3 from) {
    if (TweenData* d = Find(slot_, generation_); d && !d->isSequence) {
        d->from = {from.x, from.y, from.z, d->from[3]};
        d->fixedFrom = true;
        // Shows the start value at once, rather than leaving the old one visible until the first
        // update or through the delay.
        if (d->set && !TargetGone(*d)) d->set(d->from);
    }
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenData* d = Find(slot_, generation_)) d->onComplete = std::move(callback);
    return *this;
}

// Marks the tween for the sweep. Without complete the value stays where it is and onComplete does
// not run.
void Tween::Kill(bool complete) {
    TweenData* d = Find(slot_, generation_);
    if (!d || d->killed) return;
    if (complete && !d->completed) {
        // Jumps to the end: a sequence brings its children to their end values and runs the
        // callbacks that have not fired yet.
        Render(slot_, Length(*d));
        // Looked up again because a callback may have freed the slot.
        d = Find(slot_, generation_);
        if (!d) return;
    }
    d->killed = true;
}

Sequence Sequence::Create() {
    const std::uint32_t slot = Allocate();
    TweenData& d = S().slots[slot];
    d.isSequence = true;
    // Linear keeps the items at their placed times; the default ease would distort the whole
    // timeline.
    d.ease = Ease::Linear;
    Sequence s;
    s.slot_ = slot;
    s.generation_ = d.generation;
    return s;
}

// Shared by Append, Join and Insert. A stale handle on either side is ignored silently, while a
// sequence placed in itself, an adopted tween or a killed one is refused with a warning.
Sequence& Sequence::Place(float at, Tween tween, bool join) {
    TweenData* seq = Find(slot_, generation_);
    TweenData* child = Find(tween.slot_, tween.generation_);
    if (!seq || !child) return *this;
    if (child == seq || child->parent != 0 || child->killed) {
        Log::Warning("tween: a sequence can only take a live tween that is not in a sequence yet");
        return *this;
    }
    // Appending tweens of 1 s and 2 s and then joining one of 0.5 s gives starts 0, 1 and 1 and a
    // total of 3 s.
    const float start = join ? seq->lastStart : at;
    // From here on Update skips the child as a root, and the next sweep takes it off the root
    // list.
    child->parent = slot_;
    seq->items.push_back({tween.slot_, tween.generation_, start, {}, false});
    seq->lastStart = start;
    seq->duration = std::max(seq->duration, start + Length(*child));
    // The sequence adopts the first target it meets, so it ends as a whole when that object goes
    // away.
    if (!seq->hasTarget && child->hasTarget) {
        seq->hasTarget = true;
        seq->target = child->target;
    }
    return *this;
}

Sequence& Sequence::Append(Tween tween) {
    const TweenData* seq = Find(slot_, generation_);
    return Place(seq ? seq->duration : 0.0f, tween, false);
}
Sequence& Sequence::Join(Tween tween) {
    return Place(0.0f, tween, true);
}
Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    return Place(std::max(0.0f, atSeconds), tween, false);
}
Sequence& Sequence::AppendInterval(float seconds) {
    // Only the end moves: after a 1 s tween and a 0.5 s interval, Append starts at 1.5, while Join
    // still starts with the tween at 0.
    if (TweenData* d = Find(slot_, generation_)) d->duration += std::max(0.0f, seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    const TweenData* d = Find(slot_, generation_);
    return InsertCallback(d ? d->duration : 0.0f, std::move(callback));
}
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (TweenData* d = Find(slot_, generation_)) {
        const float at = std::max(0.0f, atSeconds);
        d->items.push_back({0, 0, at, std::move(callback), false});
        // A callback placed past the end extends the timeline, otherwise it would not be reached.
        d->duration = std::max(d->duration, at);
    }
    return *this;
}

void Tweens::Update() {
    Store& s = S();
    if (s.updating) return;  // a callback asked for it
    s.updating = true;
    const std::size_t n = s.roots.size();  // tweens made by callbacks wait for the next frame
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t slot = s.roots[i];
        TweenData& d = s.slots[slot];
        // Earlier callbacks in this same loop may have killed or adopted the tween.
        if (d.generation == 0 || d.killed || d.parent != 0) continue;
        // A new tween takes its first step in a later frame, so the frame time that passed before
        // it existed is not counted.
        if (d.createdFrame == Time::frameCount) continue;
        if (d.hasTarget)  // a scene still loading in the background plays from its first frame
            if (const GameObject* o = d.target.Get(); o && o->IsStaged()) continue;
        d.elapsed += (d.unscaled ? Time::unscaledDeltaTime : Time::deltaTime) * d.timeScale;
        Render(slot, d.elapsed);
        TweenData& after = s.slots[slot];
        // Finished roots and those that lost their target are only marked here; Sweep frees them
        // below.
        if (after.completed || TargetGone(after)) after.killed = true;
    }
    s.updating = false;
    Sweep();
}

// Ends everything without running completion callbacks.
void Tweens::KillAll() {
    Store& s = S();
    if (s.updating) {
        // Update still walks these slots and indices, so they are marked and left for its sweep.
        for (std::uint32_t slot : s.roots) s.slots[slot].killed = true;
        return;
    }
    // The generation counter is not reset, so handles from before the clearing do not match tweens
    // made later.
    s.slots = std::deque<TweenData>(1);
    s.freeSlots.clear();
    s.roots.clear();
}

// Returns how many roots were ended. A sequence counts as one and ends as a whole, even if only
// one nested child acts on the object.
int Tweens::KillTweensOf(const GameObject* target, bool complete) {
    if (!target) return 0;
    Store& s = S();
    const ObjectRef ref = target->Ref();
    int count = 0;
    // Fixed before the loop, so tweens created by completion callbacks are left running.
    const std::size_t n = s.roots.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t slot = s.roots[i];
        TweenData& d = s.slots[slot];
        if (d.generation == 0 || d.killed || d.parent != 0 || !Holds(d, ref)) continue;
        MakeHandle(slot, d.generation).Kill(complete);
        ++count;
    }
    return count;
}

// Counts roots only: a sequence is one, however many children it has.
std::size_t Tweens::ActiveCount() {
    Store& s = S();
    std::size_t count = 0;
    for (std::uint32_t slot : s.roots) {
        const TweenData& d = s.slots[slot];
        if (d.generation != 0 && !d.killed && !d.completed && d.parent == 0) ++count;
    }
    return count;
}

// generic

Tween TweenTo(const GameObject* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
              Vec3 to, float duration) {
    // The vector uses the first three of the four values and the last stays 0. A missing getter
    // makes the tween start from zero.
    return Make(
        target,
        [get = std::move(get)] {
            const Vec3 v = get ? get() : Vec3{};
            return Value4{v.x, v.y, v.z, 0.0f};
        },
        [set = std::move(set)](const Value4& v) {
            if (set) set({v[0], v[1], v[2]});
        },
        {to.x, to.y, to.z, 0.0f}, duration);
}

Tween TweenFloat(const GameObject* target, std::function<float()> get,
                 std::function<void(float)> set, float to, float duration) {
    return Make(
        target,
        [get = std::move(get)] {
            return Value4{get ? get() : 0.0f, 0.0f, 0.0f, 0.0f};
        },
        [set = std::move(set)](const Value4& v) {
            if (set) set(v[0]);
        },
        {to, 0.0f, 0.0f, 0.0f}, duration);
}

Tween TweenValue(const GameObject* target, float from, float to, float duration,
                 std::function<void(float)> set) {
    // There is no getter here, so without the fixed start below the tween would begin at 0 instead
    // of from.
    Tween t = TweenFloat(target, nullptr, std::move(set), to, duration);
    return t.SetFrom(from);
}

// shortcuts

Tween TweenScale(Transform& t, Vec3 to, float duration) {
    // The lambdas keep a raw pointer; passing the object as target lets Render stop before using
    // it once the object is gone.
    Transform* tr = &t;
    return TweenTo(
        &t.gameObject(), [tr] { return tr->localScale; }, [tr](Vec3 v) { tr->localScale = v; }, to,
        duration);
}
Tween TweenScale(Transform& t, float uniform, float duration) {
    return TweenScale(t, Vec3{uniform, uniform, uniform}, duration);
}
Tween TweenLocalPosition(Transform& t, Vec3 to, float duration) {
    Transform* tr = &t;
    return TweenTo(
        &t.gameObject(), [tr] { return tr->localPosition; },
        [tr](Vec3 v) { tr->localPosition = v; }, to, duration);
}
// Writes y alone, so another tween can move x or z at the same time; TweenLocalPosition writes all
// three.
Tween TweenLocalPositionY(Transform& t, float y, float duration) {
    Transform* tr = &t;
    return TweenFloat(
        &t.gameObject(), [tr] { return tr->localPosition.y; },
        [tr](float v) { tr->localPosition.y = v; }, y, duration);
}
Tween TweenAnchoredPosition(UIRect& r, Vec2 to, float duration) {
    // Only the object's life is watched, so the component must stay on it for as long as the tween
    // runs.
    UIRect* rect = &r;
    return TweenTo(
        &r.gameObject(),
        [rect] {
            return Vec3{rect->anchoredPosition.x, rect->anchoredPosition.y, 0.0f};
        },
        [rect](Vec3 v) {
            rect->anchoredPosition = {v.x, v.y};
        },
        {to.x, to.y, 0.0f}, duration);
}
Tween TweenAnchoredPositionX(UIRect& r, float x, float duration) {
    UIRect* rect = &r;
    return TweenFloat(
        &r.gameObject(), [rect] { return rect->anchoredPosition.x; },
        [rect](float v) { rect->anchoredPosition.x = v; }, x, duration);
}
Tween TweenAnchoredPositionY(UIRect& r, float y, float duration) {
    UIRect* rect = &r;
    return TweenFloat(
        &r.gameObject(), [rect] { return rect->anchoredPosition.y; },
        [rect](float v) { rect->anchoredPosition.y = v; }, y, duration);
}
Tween TweenAlpha(CanvasGroup& g, float to, float duration) {
    CanvasGroup* group = &g;
    return TweenFloat(
        &g.gameObject(), [group] { return group->alpha; }, [group](float v) { group->alpha = v; },
        to, duration);
}
Tween TweenAlpha(UIGraphic& g, float to, float duration) {
    UIGraphic* graphic = &g;
    return TweenFloat(
        &g.gameObject(), [graphic] { return graphic->color.a; },
        [graphic](float v) { graphic->color.a = v; }, to, duration);
}
Tween TweenColor(UIGraphic& g, Color to, float duration) {
    UIGraphic* graphic = &g;
    // Goes to Make directly because a colour needs all four values, alpha included.
    return Make(
        &g.gameObject(),
        [graphic] {
            const Color c = graphic->color;
            return Value4{c.r, c.g, c.b, c.a};
        },
        [graphic](const Value4& v) {
            graphic->color = {v[0], v[1], v[2], v[3]};
        },
        {to.r, to.g, to.b, to.a}, duration);
}
Tween TweenFillAmount(UIImage& image, float to, float duration) {
    UIImage* img = &image;
    // The eased value is written as it comes, so a curve that overshoots also carries the fill
    // past its end value.
    return TweenFloat(
        &image.gameObject(), [img] { return img->fillAmount; },
        [img](float v) { img->fillAmount = v; }, to, duration);
}

}  // namespace Engine
