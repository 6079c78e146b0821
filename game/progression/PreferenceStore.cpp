#include "game/progression/PreferenceStore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/log/Log.h"
#include "platform/storage/FileStore.h"

namespace Coilrush {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxShownValue = 60;  // characters of a bad value quoted in a warning

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Keys come from the file and may hold anything; dump them the way JSON would write them.
std::string QuotedKey(const std::string& key) {
    return Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ShortDump(const Json& value) {
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kMaxShownValue) text = text.substr(0, kMaxShownValue) + "...";
    return text;
}

// Parser messages may quote the damaged bytes; keep the log line plain printable text.
std::string CleanReason(const char* what) {
    std::string reason(what);
    if (const std::size_t tag = reason.find("] ");
        reason.starts_with("[json.") && tag != std::string::npos) {
        reason.erase(0, tag + 2);
    }
    for (char& c : reason) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f) c = '?';
    }
    return reason;
}

// Whole numbers only, within int32. Whole floats such as 3.0 count: a person editing the file,
// or another tool writing it, may well produce them.
std::optional<std::int32_t> AsInt32(const Json& value) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(kMax)) return static_cast<std::int32_t>(n);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= kMin && n <= kMax) return static_cast<std::int32_t>(n);
        return std::nullopt;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && d >= kMin && d <= kMax) {
            return static_cast<std::int32_t>(d);
        }
    }
    return std::nullopt;
}

}  // namespace

PreferenceStore& PreferenceStore::Instance() {
    static PreferenceStore store;
    return store;
}

std::string PreferenceStore::DefaultPath() {
    return Engine::UserDataFolder() + "/prefs.json";
}

PreferenceStore::~PreferenceStore() {
    Engine::FrameSaves::Unregister(*this);
}

void PreferenceStore::Open(const std::string& path) {
    SaveIfDirty();
    path_ = path;
    Load();
    Engine::FrameSaves::Register(*this);
}

void PreferenceStore::Close() {
    SaveIfDirty();
    Engine::FrameSaves::Unregister(*this);
    path_.clear();
    values_.clear();
    unreadable_.clear();
    lastSaveError_.clear();
    dirty_ = false;
}

int PreferenceStore::GetInt(const std::string& key, int def) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return def;
    const auto* value = std::get_if<std::int32_t>(&found->second);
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
    return value ? *value : def;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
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
    if (values_.empty() && unreadable_.empty()) return;
    values_.clear();
    unreadable_.clear();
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
    Json object = ToJson();
    for (const auto& [key, text] : unreadable_) object[key] = Json::parse(text);
    try {
        return object.dump(2, ' ', false) + "\n";
    } catch (const Json::exception&) {
        // Only a string that is not valid UTF-8 gets here; save the rest rather than nothing.
        Engine::Log::Warning(
            "prefs: a stored string is not valid UTF-8; saved with replacement characters");
        return object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    }
}

void PreferenceStore::Save() {
    if (path_.empty()) {
        dirty_ = false;  // memory-only: there is nowhere to write
        return;
    }
    std::string error;
    try {
        if (Engine::AtomicReplaceFile(path_, Serialize(), &error)) {
            if (!lastSaveError_.empty())
                Engine::Log::Info("prefs: saved " + Quoted(path_) + " again");
            lastSaveError_.clear();
            dirty_ = false;
            return;
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Stay dirty so the next frame tries again; the disk may come back.
    dirty_ = true;
    if (error == lastSaveError_) return;
    lastSaveError_ = error;
    Engine::Log::Warning("prefs: cannot save " + Quoted(path_) + " (" + error + "); will retry");
}

void PreferenceStore::SaveIfDirty() {
    if (dirty_) Save();
}

void PreferenceStore::Load() {
    values_.clear();
    unreadable_.clear();
    lastSaveError_.clear();
    dirty_ = false;
    if (!Engine::FileExists(path_)) return;  // first run

    std::string text;
    std::string error;
    if (!Engine::ReadWholeFile(path_, &text, &error)) {
        StartOverFromDamaged(error);
        return;
    }
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& e) {
        StartOverFromDamaged(CleanReason(e.what()));
        return;
    }
    if (!document.is_object()) {
        StartOverFromDamaged(std::string("not a JSON object but ") + document.type_name());
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values_.emplace(key, value.get<std::string>());
        } else if (const auto number = AsInt32(value)) {
            values_.emplace(key, *number);
        } else {
            // One bad value must not cost the player the rest of the profile, nor itself: it
            // goes back into the file untouched.
            Engine::Log::Warning("prefs: " + QuotedKey(key) + " has value " + ShortDump(value) +
                                 " of the wrong type; ignored");
            unreadable_.emplace(key, value.dump(-1, ' ', false, Json::error_handler_t::replace));
        }
    }
}

void PreferenceStore::StartOverFromDamaged(const std::string& reason) {
    std::string error;
    const std::string keptAs = Engine::SetAsideDamagedFile(path_, &error);
    if (keptAs.empty()) {
        Engine::Log::Warning("prefs: " + Quoted(path_) + " is damaged (" + reason +
                             ") and could not be kept aside (" + error +
                             "); starting from defaults");
    } else {
        Engine::Log::Warning("prefs: " + Quoted(path_) + " is damaged (" + reason + "), kept as " +
                             Quoted(keptAs) + "; starting from defaults");
    }
    values_.clear();
    unreadable_.clear();
}

}  // namespace Coilrush
