#include "game/progression/PrefsText.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/progression/PrefKeys.h"

namespace Coilrush {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxShown = 60;    // characters of a key or value quoted in a log line
constexpr std::size_t kMaxReason = 160;  // characters of a parser's complaint

// Parser messages may quote the damaged bytes; keep the log line short, plain printable text.
std::string CleanReason(const char* what) {
    std::string reason(what);
    if (const std::size_t tag = reason.find("] ");
        reason.starts_with("[json.") && tag != std::string::npos) {
        reason.erase(0, tag + 2);
    }
    if (reason.size() > kMaxReason) reason = reason.substr(0, kMaxReason) + "...";
    for (char& c : reason) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f) c = '?';
    }
    return reason;
}

std::optional<std::int32_t> WholeInt32(double d) {
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // Whole floats such as 3.0 count: a person editing the file, or another tool writing it,
    // may well produce them.
    if (std::isfinite(d) && d == std::trunc(d) && d >= kMin && d <= kMax)
        return static_cast<std::int32_t>(d);
    return std::nullopt;
}

// Builds the flat profile straight from the parser's events; the first nested value or value
// outside an object stops the parse.
class FlatReader final : public nlohmann::json_sax<Json> {
  public:
    explicit FlatReader(ParsedPrefs& out) : out_(out) {}

    bool null() override { return Other("null", "null"); }
    bool boolean(bool val) override {
        return Other(val ? "true" : "false", val ? "true" : "false");
    }
    bool number_integer(number_integer_t val) override {
        if (val >= std::numeric_limits<std::int32_t>::min() &&
            val <= std::numeric_limits<std::int32_t>::max())
            return Keep(static_cast<std::int32_t>(val), "number");
        const std::string text = std::to_string(val);
        return Other(text, text);
    }
    bool number_unsigned(number_unsigned_t val) override {
        if (val <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return Keep(static_cast<std::int32_t>(val), "number");
        const std::string text = std::to_string(val);
        return Other(text, text);
    }
    bool number_float(number_float_t val, const string_t& raw) override {
        if (const auto whole = WholeInt32(val)) return Keep(*whole, "number");
        // The raw text goes back into the file: 1e400 stays 1e400, not a null.
        return Other(raw, std::isfinite(val) ? Json(val).dump() : raw);
    }
    bool string(string_t& val) override { return Keep(std::move(val), "string"); }
    bool binary(binary_t&) override { return Stop("binary data"); }
    bool start_object(std::size_t) override {
        if (depth_ > 0) return Nest("a nested object under ");
        depth_ = 1;
        began_ = true;
        return true;
    }
    bool key(string_t& val) override {
        if (depth_ > 1) return true;
        if (IsGameKey(val)) out_.foreign = false;
        key_ = std::move(val);
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth_ == 0) return Stop("not a JSON object but array");
        return Nest("a nested array under ");
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        if (nested_.empty()) out_.error = CleanReason(ex.what());
        return false;
    }
    bool Began() const { return began_; }
    // The first nested value met: the text is damaged even when it parses to the end.
    const std::string& Nested() const { return nested_; }

  private:
    bool Stop(std::string why) {
        out_.error = std::move(why);
        return false;
    }
    // Walks on through a nested value without keeping any of it.
    bool Nest(const char* what) {
        if (depth_ == 1 && nested_.empty()) {
            nested_ = what + ShortForLog(key_, true);
            out_.error = nested_;
        }
        ++depth_;
        return true;
    }
    bool Keep(PrefValue value, const char* kind) {
        if (depth_ == 0) return Stop(std::string("not a JSON object but ") + kind);
        if (depth_ > 1) return true;
        out_.unreadable.erase(key_);
        out_.values.insert_or_assign(key_, std::move(value));
        return true;
    }
    // A value that is neither a whole int32 nor a string.
    bool Other(const std::string& json, const std::string& shown) {
        if (depth_ == 0) return Stop("not a JSON object but " + shown.substr(0, kMaxShown));
        if (depth_ > 1) return true;
        out_.values.erase(key_);
        out_.unreadable.insert_or_assign(key_, json);
        out_.warnings.push_back("prefs: " + ShortForLog(key_, true) + " has value " +
                                ShortForLog(shown, false) + " of the wrong type; ignored");
        return true;
    }

    ParsedPrefs& out_;
    std::size_t depth_ = 0;
    bool began_ = false;  // the top-level object began
    std::string key_;
    std::string nested_;
};

// Whether any of the game's keys appears in `text` as a JSON string: a profile scrambled near
// its start fails before its first key, but its keys are still there to see.
bool MentionsAGameKey(std::string_view text) {
    auto quoted = [&](std::string_view key) {
        const std::string needle = "\"" + std::string(key);
        for (std::size_t at = text.find(needle); at != std::string_view::npos;
             at = text.find(needle, at + 1)) {
            const std::size_t end = text.find('"', at + 1);
            if (end == std::string_view::npos) return false;
            if (IsGameKey(text.substr(at + 1, end - at - 1))) return true;
        }
        return false;
    };
    for (const char* key : PrefKeys::kFixedKeys) {
        if (quoted(key)) return true;
    }
    return quoted("Skin_") || quoted("AvailableBoosterByID");
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool IsGameKey(std::string_view key) {
    for (const char* fixed : PrefKeys::kFixedKeys) {
        if (key == fixed) return true;
    }
    constexpr std::string_view kSkin = "Skin_";
    constexpr std::string_view kPurchased = "_IsPurchased";
    constexpr std::string_view kBooster = "AvailableBoosterByID";
    if (key.starts_with(kSkin) && key.ends_with(kPurchased) &&
        key.size() > kSkin.size() + kPurchased.size()) {
        return AllDigits(key.substr(kSkin.size(), key.size() - kSkin.size() - kPurchased.size()));
    }
    return key.starts_with(kBooster) && AllDigits(key.substr(kBooster.size()));
}

std::string ShortForLog(std::string_view text, bool quote) {
    const bool cut = text.size() > kMaxShown;
    std::string shown(text.substr(0, kMaxShown));
    if (quote) {
        // Quoted the way the file writes it; a cut through a character becomes a replacement.
        shown = Json(shown).dump(-1, ' ', false, Json::error_handler_t::replace);
    } else {
        for (char& c : shown) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7f) c = '?';
        }
    }
    return cut ? shown + "..." : shown;
}

ParsedPrefs ParsePrefsText(std::string_view text) {
    ParsedPrefs out;
    // Until a key of the game's turns up; a key() of the reader clears it.
    out.foreign = true;
    FlatReader reader(out);
    const bool wellFormed = Json::sax_parse(text.begin(), text.end(), &reader,
                                            nlohmann::detail::input_format_t::json, true);
    if (!wellFormed || !reader.Nested().empty()) {
        if (out.error.empty()) out.error = "not a profile";
        // A zero byte is what a torn write leaves; whitespace only is an emptied profile; the
        // game's empty profile scrambled in its first byte still ends as the game ends it.
        const bool blank = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
        const bool emptyProfile = text.size() == 3 && text.substr(1) == "}\n";
        if (blank || emptyProfile || text.find('\0') != std::string_view::npos) out.foreign = false;
        // Well-formed JSON says plainly which keys its object holds. An object cut short or
        // scrambled is a profile's damage; anything else is judged by the keys it still shows.
        if (out.foreign && !wellFormed && (reader.Began() || MentionsAGameKey(text)))
            out.foreign = false;
        out.values.clear();
        out.unreadable.clear();
        out.warnings.clear();
        return out;
    }
    out.ok = true;
    // A flat object of someone else's reads like a profile, but it is not the game's to write.
    out.foreign = out.foreign && !(out.values.empty() && out.unreadable.empty());
    if (out.foreign) out.error = "it holds none of the game's keys";
    return out;
}

std::string WritePrefsText(const std::map<std::string, PrefValue>& values,
                           const std::map<std::string, std::string>& unreadable,
                           bool* replacedBadUtf8) {
    if (replacedBadUtf8) *replacedBadUtf8 = false;
    auto quote = [&](const std::string& s) {
        try {
            return Json(s).dump(-1, ' ', false);
        } catch (const Json::exception&) {
            if (replacedBadUtf8) *replacedBadUtf8 = true;
            return Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    };
    if (values.empty() && unreadable.empty()) return "{}\n";
    std::string text = "{\n";
    bool first = true;
    auto line = [&](const std::string& key, const std::string& json) {
        if (!first) text += ",\n";
        first = false;
        text += "  " + quote(key) + ": " + json;
    };
    // Both maps are sorted; walk them together so the file comes out sorted.
    auto v = values.begin();
    auto u = unreadable.begin();
    while (v != values.end() || u != unreadable.end()) {
        if (v == values.end() || (u != unreadable.end() && u->first < v->first)) {
            line(u->first, u->second);
            ++u;
            continue;
        }
        if (u != unreadable.end() && u->first == v->first) {
            // The file's value the game could not read stays as the file had it.
            line(u->first, u->second);
            ++u;
            ++v;
            continue;
        }
        if (const auto* number = std::get_if<std::int32_t>(&v->second)) {
            line(v->first, std::to_string(*number));
        } else {
            line(v->first, quote(std::get<std::string>(v->second)));
        }
        ++v;
    }
    return text + "\n}\n";
}

}  // namespace Coilrush
