/*
 * Keeps the profile in maps, answers reads and writes from memory, and passes whole snapshots of
 * the text to a background writer. Open runs Load, which picks the file, its last good copy or
 * defaults and settles whether this run may write. From then on setters raise dirty_, SaveIfDirty
 * hands a snapshot over, and Collect turns the writer's outcome back into state, raising dirty_
 * again after a failure. writer_ is null for a memory-only or read-only store. File values the
 * game could not read as asked wait in unreadable_ and held_, and Serialize puts them back into
 * the text.
 */
#include "game/progression/PreferenceStore.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/TextStorage.h"

namespace Coilrush {
namespace {

using Json = nlohmann::json;

constexpr const char* kPreviousSuffix = ".previous";
constexpr int kMaxFramesBetweenTries = 600;  // about 10 s of play

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

// Built at the first call and destroyed at program exit, where changes not yet handed to the
// writer are lost, so Close has to come before that.
PreferenceStore& PreferenceStore::Instance() {
    static PreferenceStore store;
    return store;
}

namespace {
// The path DefaultPath handed out: the game's own profile, where anything found is the game's.
std::string& OwnPath() {
    static std::string path;
    return path;
}
}  // namespace

std::string PreferenceStore::DefaultPath() {
    // Remembered because Load compares the opened path with it as plain text: the same file spelt
    // another way does not count as the game's own.
    OwnPath() = Engine::UserDataFolder() + "/prefs.json";
    return OwnPath();
}

PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore() {
    Engine::FrameSaves::Unregister(*this);
    writer_.reset();  // finishes the write already handed over
    // The claim is given up after the writer is gone, so another running copy cannot take the path
    // while a last write is under way.
    if (claimed_) Engine::ActiveTextStorage().Release(target_);
}

void PreferenceStore::Open(const std::string& path) {
    Close();
    path_ = path;
    Load();
    Engine::FrameSaves::Register(*this);
}

void PreferenceStore::Close() {
    if (writer_ && dirty_ && !IsReadOnly()) Submit();
    // A failed write raises dirty_ again inside this wait, and a read-only run never lowers it, so
    // dirty_ after this line means changes that are not in the file.
    WaitUntilWritten();
    if (!path_.empty() && dirty_) {
        // The one thing a player must hear at the end of a run whose progress is gone.
        const std::string why = IsReadOnly()             ? readOnlyReason_
                                : lastSaveError_.empty() ? "the save did not finish"
                                                         : lastSaveError_;
        Engine::Log::Warning("prefs: this run's progress was NOT saved to " + Quoted(path_) + " (" +
                             why + ")");
    }
    Engine::FrameSaves::Unregister(*this);
    writer_.reset();
    if (claimed_) Engine::ActiveTextStorage().Release(target_);
    claimed_ = false;
    path_.clear();
    target_.clear();
    readOnlyReason_.clear();
    values_.clear();
    unreadable_.clear();
    fromFile_.clear();
    held_.clear();
    lastSaveError_.clear();
    notDurableError_.clear();
    failedSaves_ = 0;
    framesToWait_ = 0;
    dirty_ = false;
    inFlight_ = false;
}

// The key has to be in values_ or unreadable_; a key in neither would make at() throw.
void PreferenceStore::Hold(const std::string& key, const char* wanted) const {
    if (held_.contains(key)) return;
    const auto found = values_.find(key);
    if (found == values_.end()) {
        // Neither kind: reported when the file was read, and already saved back as it was.
        held_.emplace(key, HeldValue{wanted, unreadable_.at(key)});
        return;
    }
    const Value& value = found->second;
    const auto* text = std::get_if<std::string>(&value);
    // held_ needs JSON, not bare text: a stored text 12 becomes "12" with its quotes and stays a
    // text in the file. The replace handler keeps dump from throwing on bytes that are not valid
    // UTF-8.
    const std::string json = text ? Json(*text).dump(-1, ' ', false, Json::error_handler_t::replace)
                                  : std::to_string(std::get<std::int32_t>(value));
    held_.emplace(key, HeldValue{wanted, json});
    const std::string shown = text ? ShortForLog(*text, true) : json;
    Engine::Log::Warning("prefs: " + ShortForLog(key, true) + " holds " + shown + " where " +
                         wanted + " is expected; the default is used (the file keeps it)");
}

// With the text "many" under PlayerCoins, GetInt holds the key and returns 0. AddInt of 50 then
// gets here through SetInt: values_ takes 50 and later reads give 50, while Serialize still passes
// the file's text on.
bool PreferenceStore::KeepsFileValue(const std::string& key) {
    const auto found = held_.find(key);
    if (found == held_.end()) return false;
    if (!found->second.warnedOfWrite) {
        found->second.warnedOfWrite = true;
        Engine::Log::Warning("prefs: " + ShortForLog(key, true) + " stays " +
                             ShortForLog(found->second.json, false) +
                             " in the file, which the game could not read as " +
                             found->second.wanted + "; this run's changes to it are not saved");
    }
    return true;
}

int PreferenceStore::GetInt(const std::string& key, int def) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        if (unreadable_.contains(key)) Hold(key, "a number");
        return def;
    }
    const auto* value = std::get_if<std::int32_t>(&found->second);
    // A text written by this run is no longer in fromFile_, so reading it as a number gives the
    // default without holding anything.
    if (!value && fromFile_.contains(key)) Hold(key, "a number");
    return value ? *value : def;
}

int PreferenceStore::AddInt(const std::string& key, int delta) {
    // Summed in 64 bits: 2147483647 plus 1 gives 2147483648, which the clamp brings back to
    // 2147483647, where an int sum would overflow.
    const std::int64_t sum = static_cast<std::int64_t>(GetInt(key, 0)) + delta;
    const int value = static_cast<int>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    SetInt(key, value);
    return value;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    // From here on the value is this run's own, so a later read as the other kind must not hold it
    // as the file's.
    fromFile_.erase(key);
    if (KeepsFileValue(key)) {
        values_.insert_or_assign(key, value);  // this run plays on with it
        return;
    }
    unreadable_.erase(key);
    const auto [slot, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        const auto* old = std::get_if<std::int32_t>(&slot->second);
        // Components that write the same value every frame must not cost a disk write a frame.
        if (old && *old == value) return;
        slot->second = value;
    }
    dirty_ = true;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& def) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        if (unreadable_.contains(key)) Hold(key, "a text");
        return def;
    }
    const auto* value = std::get_if<std::string>(&found->second);
    if (!value && fromFile_.contains(key)) Hold(key, "a text");
    return value ? *value : def;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    fromFile_.erase(key);
    if (KeepsFileValue(key)) {
        values_.insert_or_assign(key, value);
        return;
    }
    unreadable_.erase(key);
    const auto [slot, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        const auto* old = std::get_if<std::string>(&slot->second);
        if (old && *old == value) return;
        slot->second = value;
    }
    dirty_ = true;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void PreferenceStore::DeleteAll() {
    // A held key is still in one of these two maps, so held_ needs no test of its own; clearing an
    // empty store costs no save.
    if (values_.empty() && unreadable_.empty()) return;
    values_.clear();
    unreadable_.clear();
    fromFile_.clear();
    held_.clear();  // the player asked for a fresh profile: nothing of the file is kept
    dirty_ = true;
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

Json PreferenceStore::ToJson() const {
    Json object = Json::object();
    for (const auto& [key, value] : values_) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            object[key] = *number;
        } else {
            object[key] = std::get<std::string>(value);
        }
    }
    return object;
}

std::string PreferenceStore::Serialize() const {
    bool replaced = false;
    std::map<std::string, std::string> kept = unreadable_;
    // A held key that began as unreadable is in both maps with the same JSON; one whose value was
    // readable but of the wrong kind comes from held_ alone.
    for (const auto& [key, held] : held_) kept.insert_or_assign(key, held.json);
    std::string text = WritePrefsText(values_, kept, &replaced);
    if (replaced) {
        Engine::Log::Warning(
            "prefs: a stored string is not valid UTF-8; saved with replacement characters");
    }
    return text;
}

void PreferenceStore::Submit() {
    std::string text = Serialize();
    if (text.size() > Engine::kMaxStoredText) {
        // Whatever is saved must open again: a larger file would be refused at the next start.
        Engine::TextWrite refused;
        refused.error = "the profile would be larger than the " +
                        std::to_string(Engine::kMaxStoredText / 1024) +
                        " kB the game reads back; the file keeps the last save";
        Failed(refused);
        return;
    }
    writer_->Submit(std::move(text));
    // Lowered at the hand-over, not when the write ends, so a change made while the writer is busy
    // raises it again and gets into a later snapshot.
    dirty_ = false;
    inFlight_ = true;
}

void PreferenceStore::Failed(const Engine::TextWrite& w) {
    // Still owed: a later frame tries again, a little later each time; the disk may come back.
    dirty_ = true;
    ++failedSaves_;
    // The wait doubles with failures in a row: 1, 2, 4 and so on to 512 frames at the tenth, then
    // 1 << 10 = 1024 is cut to 600. The inner min keeps the shift within the width of int.
    framesToWait_ = std::min(kMaxFramesBetweenTries, 1 << std::min(failedSaves_ - 1, 10));
    // The wait is set anew by each failure, but the same reason is logged once until a save
    // succeeds or another reason comes.
    if (w.error == lastSaveError_) return;
    lastSaveError_ = w.error;
    Engine::Log::Warning("prefs: cannot save " + Quoted(path_) + " (" + w.error + "); " +
                         (w.noSpace ? "the disk is full; will retry now and then" : "will retry"));
}

void PreferenceStore::Collect() {
    if (!writer_) return;
    const auto outcome = writer_->TakeOutcome();
    if (!outcome) return;
    if (writer_->Idle()) inFlight_ = false;
    const Engine::TextWrite& w = outcome->write;
    // Replacing the file is what counts as saved: a write that went through but is not confirmed
    // on the disk still ends the retries and just warns.
    if (w.replaced) {
        if (!lastSaveError_.empty()) Engine::Log::Info("prefs: saved " + Quoted(path_) + " again");
        lastSaveError_.clear();
        failedSaves_ = 0;
        framesToWait_ = 0;
        if (w.durable) {
            notDurableError_.clear();
        } else if (w.error != notDurableError_) {
            notDurableError_ = w.error;
            Engine::Log::Warning("prefs: saved " + Quoted(path_) +
                                 ", but the system could not confirm it is on the disk (" +
                                 w.error + "); a power cut now could undo this save");
        }
        return;
    }
    Failed(w);
}

void PreferenceStore::WaitUntilWritten() {
    if (!writer_) return;
    writer_->WaitIdle();
    Collect();
}

void PreferenceStore::Save() {
    if (path_.empty()) {
        dirty_ = false;  // memory-only: there is nowhere to write
        return;
    }
    if (IsReadOnly()) return;
    // Taken first, so a failure of an earlier write raises dirty_ before Submit lowers it for the
    // new snapshot.
    Collect();
    Submit();
    WaitUntilWritten();
}

void PreferenceStore::SaveIfDirty() {
    Collect();
    if (!writer_ || IsReadOnly()) {
        // A memory-only store drops the mark; a read-only one keeps it, so Close can warn that the
        // run's progress was not saved.
        if (path_.empty()) dirty_ = false;
        return;
    }
    if (!dirty_) return;
    if (framesToWait_ > 0) {
        --framesToWait_;
        return;
    }
    Submit();
}

bool PreferenceStore::TakeParsed(const ParsedPrefs& parsed) {
    // Leaves the store untouched on a bad text, so Load can try the last good copy next; the
    // warnings of a text that is not used stay unlogged.
    if (!parsed.ok) return false;
    values_ = parsed.values;
    unreadable_ = parsed.unreadable;
    for (const auto& entry : values_) fromFile_.insert(entry.first);
    for (const std::string& line : parsed.warnings) Engine::Log::Warning(line);
    return true;
}

// Goes from refusal to claim to content, and writes nothing before the claim. The two early
// returns leave writer_ null and the maps empty, so the run plays on defaults in memory.
void PreferenceStore::Load() {
    Engine::TextStorage& storage = Engine::ActiveTextStorage();
    target_ = storage.Resolve(path_);
    const std::string previousPlace = target_ + kPreviousSuffix;
    auto leaveAlone = [&](const std::string& why, const std::string& what) {
        readOnlyReason_ = why;
        Engine::Log::Warning("prefs: " + what + "; playing on defaults and leaving it as it is");
    };

    const Engine::TextRead read = storage.Read(target_);
    if (read.status == Engine::TextReadStatus::kRefused) {
        leaveAlone(read.reason, "cannot use " + Quoted(path_) + " (" + read.reason + ")");
        return;
    }
    const bool found = read.status == Engine::TextReadStatus::kRead;
    const ParsedPrefs parsed = found ? ParsePrefsText(read.text) : ParsedPrefs{};
    // Read even when the profile is good: the foreign test below and the writer both need it.
    const Engine::TextRead last = storage.Read(previousPlace);
    const bool hasLast = last.status == Engine::TextReadStatus::kRead;
    // Beside a last copy, or at the game's own path, whatever is found is the game's profile.
    const bool ownPath = !OwnPath().empty() && path_ == OwnPath();
    if (found && parsed.foreign && !hasLast && !ownPath) {
        // Most likely a path typed by mistake: someone's script, notes or settings.
        leaveAlone("not a saved profile",
                   Quoted(path_) + " is not a saved profile (" + parsed.error + ")");
        return;
    }

    // Only a path the game may write gets a lock and its leftovers cleared.
    std::string claimReason;
    claimed_ = storage.Claim(target_, &claimReason);
    if (!claimed_) {
        // No return here: the profile is still read and played with. IsReadOnly goes by this text
        // alone, so a failed claim has to come with a reason.
        readOnlyReason_ = claimReason;
        Engine::Log::Warning("prefs: " + claimReason + "; playing on without saving this run");
    } else {
        storage.RemoveLeftovers(target_);
        storage.RemoveLeftovers(previousPlace);
    }

    std::string current;  // the good text now in the file, for the writer's rotation
    if (found && TakeParsed(parsed)) {
        current = read.text;
    } else if (found || hasLast) {
        // A copy of each damaged text is made before anything is written over it.
        auto keepAside = [&](const std::string& place, const std::string& damage) {
            std::string keptAs;
            std::string error;
            if (!IsReadOnly()) keptAs = storage.SetAside(place, &error);
            const std::string why = IsReadOnly() ? readOnlyReason_ : error;
            return std::pair{keptAs,
                             "(" + damage +
                                 (keptAs.empty() ? ") and could not be kept aside (" + why + ")"
                                                 : "), kept as " + Quoted(keptAs))};
        };
        // One log line is put together from the branches below, such as: prefs: "prefs.json" is
        // missing; going on from the last good copy "prefs.json.previous".
        std::string line = "prefs: " + Quoted(path_);
        bool kept = false;
        if (found) {
            const auto [keptAs, said] = keepAside(target_, parsed.error);
            kept = !keptAs.empty();
            line += " is damaged " + said;
        } else {
            line += " is missing";
        }
        const ParsedPrefs lastGood = hasLast ? ParsePrefsText(last.text) : ParsedPrefs{};
        const bool fromLast = hasLast && lastGood.ok;
        if (fromLast) {
            line += "; going on from the last good copy " + Quoted(previousPlace);
        } else {
            if (hasLast) {
                const auto [keptAs, said] = keepAside(previousPlace, lastGood.error);
                line += "; its last good copy " + Quoted(previousPlace) + " is damaged" +
                        (found ? " too " : " ") + said;
            }
            line += "; starting from defaults";
        }
        Engine::Log::Warning(line);
        if (fromLast) {
            TakeParsed(lastGood);
            current = last.text;
        }
        // The real name holds a good profile again at once: a start after a crash from here on
        // finds what this one found, never less.
        if (!IsReadOnly() && (found ? kept : fromLast)) {
            // Reached for a damaged file whose copy was made, or a missing one with a good last
            // copy. When there is no good last copy the maps are still empty, so Serialize gives
            // an empty profile.
            const std::string text = fromLast ? last.text : Serialize();
            if (storage.Write(target_, text).replaced) {
                current = text;
            } else {
                // The first frame's save then tries again through the writer.
                dirty_ = true;
            }
        }
    }
    if (!IsReadOnly()) {
        // Made last, once it is settled what the file holds. Without it, SaveIfDirty and Close
        // hand nothing over.
        writer_ = std::make_unique<Engine::BackgroundWriter>(storage, target_, previousPlace,
                                                             std::move(current),
                                                             hasLast ? last.text : std::string());
    }
}

}  // namespace Coilrush
