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

PreferenceStore& PreferenceStore::Instance() {
    static PreferenceStore store;
    return store;
}

std::string PreferenceStore::DefaultPath() {
    return Engine::UserDataFolder() + "/prefs.json";
}

PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore() {
    Engine::FrameSaves::Unregister(*this);
    writer_.reset();  // finishes the write already handed over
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
    typeWarned_.clear();
    lastSaveError_.clear();
    notDurableError_.clear();
    failedSaves_ = 0;
    framesToWait_ = 0;
    dirty_ = false;
    inFlight_ = false;
}

void PreferenceStore::WarnWrongType(const std::string& key, const char* wanted) const {
    if (!fromFile_.contains(key) || !typeWarned_.insert(key).second) return;
    const Value& value = values_.at(key);
    const std::string shown = std::holds_alternative<std::string>(value)
                                  ? ShortForLog(std::get<std::string>(value), true)
                                  : std::to_string(std::get<std::int32_t>(value));
    Engine::Log::Warning("prefs: " + ShortForLog(key, true) + " holds " + shown + " where " +
                         wanted + " is expected; the default is used (the file keeps it)");
}

int PreferenceStore::GetInt(const std::string& key, int def) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return def;
    const auto* value = std::get_if<std::int32_t>(&found->second);
    if (!value) WarnWrongType(key, "a number");
    return value ? *value : def;
}

int PreferenceStore::AddInt(const std::string& key, int delta) {
    const std::int64_t sum = static_cast<std::int64_t>(GetInt(key, 0)) + delta;
    const int value = static_cast<int>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    SetInt(key, value);
    return value;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    unreadable_.erase(key);
    fromFile_.erase(key);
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
    if (found == values_.end()) return def;
    const auto* value = std::get_if<std::string>(&found->second);
    if (!value) WarnWrongType(key, "a text");
    return value ? *value : def;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    unreadable_.erase(key);
    fromFile_.erase(key);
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
    if (values_.empty() && unreadable_.empty()) return;
    values_.clear();
    unreadable_.clear();
    fromFile_.clear();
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
    std::string text = WritePrefsText(values_, unreadable_, &replaced);
    if (replaced) {
        Engine::Log::Warning(
            "prefs: a stored string is not valid UTF-8; saved with replacement characters");
    }
    return text;
}

void PreferenceStore::Submit() {
    writer_->Submit(Serialize());
    dirty_ = false;
    inFlight_ = true;
}

void PreferenceStore::Collect() {
    if (!writer_) return;
    const auto outcome = writer_->TakeOutcome();
    if (!outcome) return;
    if (writer_->Idle()) inFlight_ = false;
    const Engine::TextWrite& w = outcome->write;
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
    // Still owed: a later frame tries again, a little later each time; the disk may come back.
    dirty_ = true;
    ++failedSaves_;
    framesToWait_ = std::min(kMaxFramesBetweenTries, 1 << std::min(failedSaves_ - 1, 10));
    if (w.error == lastSaveError_) return;
    lastSaveError_ = w.error;
    Engine::Log::Warning("prefs: cannot save " + Quoted(path_) + " (" + w.error + "); " +
                         (w.noSpace ? "the disk is full; will retry now and then" : "will retry"));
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
    Collect();
    Submit();
    WaitUntilWritten();
}

void PreferenceStore::SaveIfDirty() {
    Collect();
    if (!writer_ || IsReadOnly()) {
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
    if (!parsed.ok) return false;
    values_ = parsed.values;
    unreadable_ = parsed.unreadable;
    for (const auto& entry : values_) fromFile_.insert(entry.first);
    for (const std::string& line : parsed.warnings) Engine::Log::Warning(line);
    return true;
}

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
    const Engine::TextRead last = storage.Read(previousPlace);
    const bool hasLastGood = last.status == Engine::TextReadStatus::kRead;
    if (found && !parsed.ok && parsed.neverAnObject && !hasLastGood) {
        // Most likely a path typed by mistake: someone's script or notes, not a profile.
        leaveAlone("not a saved profile",
                   Quoted(path_) + " is not a saved profile (" + parsed.error + ")");
        return;
    }

    // Only a path the game may write gets a lock and its leftovers cleared.
    std::string claimReason;
    claimed_ = storage.Claim(target_, &claimReason);
    if (!claimed_) {
        readOnlyReason_ = claimReason;
        Engine::Log::Warning("prefs: " + claimReason + "; playing on without saving this run");
    } else {
        storage.RemoveLeftovers(target_);
        storage.RemoveLeftovers(previousPlace);
    }

    std::string current;  // the good text now in the file, for the writer's rotation
    if (found && TakeParsed(parsed)) {
        current = read.text;
    } else if (found) {
        std::string keptAs;
        std::string setAsideError;
        if (!IsReadOnly()) keptAs = storage.SetAside(target_, &setAsideError);
        const std::string head = "prefs: " + Quoted(path_) + " is damaged (" + parsed.error;
        const std::string kept = keptAs.empty()
                                     ? ") and could not be kept aside (" +
                                           (IsReadOnly() ? readOnlyReason_ : setAsideError) + ")"
                                     : "), kept as " + Quoted(keptAs);
        const ParsedPrefs lastGood = hasLastGood ? ParsePrefsText(last.text) : ParsedPrefs{};
        if (hasLastGood && TakeParsed(lastGood)) {
            Engine::Log::Warning(head + kept + "; going on from the last good copy " +
                                 Quoted(previousPlace));
            current = last.text;
            // The real name must hold a good profile again, even if nothing changes.
            dirty_ = !keptAs.empty();
        } else {
            Engine::Log::Warning(head + kept + "; starting from defaults");
        }
    }
    if (!IsReadOnly()) {
        writer_ = std::make_unique<Engine::BackgroundWriter>(
            storage, target_, previousPlace, std::move(current),
            hasLastGood ? last.text : std::string());
    }
}

}  // namespace Coilrush
