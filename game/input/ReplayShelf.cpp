/*
 * Keeps one last and one best replay per profile, in storage beside the profile or in memory when
 * the profile has no path. A shared map, keyed by profile path, remembers what is already known
 * about each place. Keep writes storage first and updates that memory afterwards, while Has and
 * Load fill it as they look. Every call finds its entry again through ForProfile, so switching
 * profiles needs no extra step.
 */
#include "game/input/ReplayShelf.h"

#include <map>

#include "game/progression/PreferenceStore.h"
#include "platform/log/Log.h"
#include "platform/storage/TextStorage.h"

namespace Coilrush {
namespace {

struct Kept {
    std::string profilePath;  // whose replays the entries below are
    // A false entry means storage has not been looked at yet, so the matching present value says
    // nothing until then.
    bool known[2] = {false, false};
    bool present[2] = {false, false};
    // -1 until a best replay has been loaded or kept; Keep uses the negative value to tell that it
    // must load the best first.
    int bestScore = -1;
    std::optional<Replay> inMemory[2];
};

std::map<std::string, Kept>& All() {
    static std::map<std::string, Kept> kept;
    return kept;
}

std::size_t Index(ReplayShelf::Which w) {
    return w == ReplayShelf::Which::kLast ? 0 : 1;
}

const char* NameOf(ReplayShelf::Which w) {
    return w == ReplayShelf::Which::kLast ? "last" : "best";
}

// The shelf follows the profile: another profile opened means other replays.
Kept& ForProfile() {
    const std::string& path = PreferenceStore::Instance().Path();
    // The first use of a path creates its entry, and the empty path has one of its own. Later
    // insertions into a std::map leave references valid, so Keep can hold this one while Has and
    // Load call here again.
    Kept& k = All()[path];
    k.profilePath = path;
    return k;
}

// Missing, refused and unparsable text all give an empty result and differ only in the reason. On
// success the error string is left untouched.
std::optional<Replay> ReadPlace(const std::string& place, std::string* error) {
    const Engine::TextRead read = Engine::ActiveTextStorage().Read(place);
    if (read.status == Engine::TextReadStatus::kMissing) {
        if (error) *error = "none kept yet";
        return std::nullopt;
    }
    if (read.status == Engine::TextReadStatus::kRefused) {
        if (error) *error = read.reason;
        return std::nullopt;
    }
    ReplayRead r = ReadReplay(read.text);
    if (!r.replay && error) *error = r.error;
    return std::move(r.replay);
}

}  // namespace

std::string ReplayShelf::PlaceOf(Which which, const std::string& profilePath) {
    if (profilePath.empty()) return {};
    return profilePath + (which == Which::kLast ? ".last-replay" : ".best-replay");
}

void ReplayShelf::Keep(const Replay& replay) {
    Kept& k = ForProfile();
    const PreferenceStore& prefs = PreferenceStore::Instance();
    // After a restart the best score is known only from the stored replay, so it is loaded once
    // before comparing.
    if (k.bestScore < 0 && Has(Which::kBest)) {
        if (const auto best = Load(Which::kBest)) k.bestScore = best->score;
    }
    // Has is asked again because a failed Load marks the best as absent, which lets an unreadable
    // best be replaced. Ties go to the newer match: with 40 kept, a 40 replaces it and a 39 is
    // kept only as the last.
    const bool best = !Has(Which::kBest) || replay.score >= k.bestScore;
    for (const Which w : {Which::kLast, Which::kBest}) {
        if (w == Which::kBest && !best) continue;
        const std::size_t i = Index(w);
        if (k.profilePath.empty()) {
            k.inMemory[i] = replay;
        } else if (prefs.IsReadOnly()) {
            Engine::Log::Info(
                "replay: the profile is read-only for this run; the replay is not kept");
            // Leaves the whole loop, since the second place would meet the same answer and log it
            // twice.
            return;
        } else {
            const std::string text = WriteReplay(replay);
            if (text.size() > Engine::kMaxStoredText) {
                Engine::Log::Warning("replay: the " + std::string(NameOf(w)) +
                                     " match is too long to keep (" + std::to_string(text.size()) +
                                     " bytes)");
                // Skips only this place: its older replay stays, and the other place still gets
                // its turn.
                continue;
            }
            const std::string place = PlaceOf(w, k.profilePath);
            const Engine::TextWrite write = Engine::ActiveTextStorage().Write(place, text);
            // Memory is updated only after a successful write, so a failed one leaves the flags,
            // the held replay and the best score describing what was there before.
            if (!write.replaced) {
                Engine::Log::Warning("replay: cannot keep the " + std::string(NameOf(w)) +
                                     " match: " + write.error);
                continue;
            }
            k.inMemory[i] = replay;  // read back without the disk while the profile stays
        }
        k.known[i] = k.present[i] = true;
        if (w == Which::kBest) k.bestScore = replay.score;
    }
}

std::optional<Replay> ReplayShelf::Load(Which which, std::string* error) {
    Kept& k = ForProfile();
    const std::size_t i = Index(which);
    if (k.inMemory[i]) return k.inMemory[i];
    if (k.profilePath.empty()) {
        if (error) *error = "none kept yet";
        return std::nullopt;
    }
    std::string why;
    std::optional<Replay> r = ReadPlace(PlaceOf(which, k.profilePath), &why);
    k.known[i] = true;
    k.present[i] = r.has_value();
    // The text doubles as the signal for a missing replay, which is normal and not logged. It must
    // match the wording in ReadPlace exactly.
    if (!r && why != "none kept yet")
        Engine::Log::Warning("replay: the " + std::string(NameOf(which)) +
                             " match cannot be read: " + why);
    if (!r && error) *error = why;
    if (r && which == Which::kBest) k.bestScore = r->score;
    return r;
}

bool ReplayShelf::Has(Which which) {
    Kept& k = ForProfile();
    const std::size_t i = Index(which);
    if (!k.known[i] && !k.profilePath.empty()) {
        // Known once: the shelf writes every later change itself.
        const Engine::TextRead read =
            Engine::ActiveTextStorage().Read(PlaceOf(which, k.profilePath));
        k.known[i] = true;
        // Tells only that text could be read, not that it parses; a later Load that fails turns
        // this to false.
        k.present[i] = read.status == Engine::TextReadStatus::kRead;
    }
    return k.present[i] || k.inMemory[i].has_value();
}

void ReplayShelf::Reset() {
    // Invalidates every reference ForProfile gave out. Stored replays stay and are found again on
    // the next look.
    All().clear();
}

}  // namespace Coilrush
