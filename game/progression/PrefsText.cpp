#include "game/progression/PrefsText.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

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
        if (depth_ > 0) return Stop("a nested object under " + ShortForLog(key_, true));
        depth_ = 1;
        out_.neverAnObject = false;
        return true;
    }
    bool key(string_t& val) override {
        key_ = std::move(val);
        return true;
    }
    bool end_object() override {
        depth_ = 0;
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth_ == 0) return Stop("not a JSON object but array");
        return Stop("a nested array under " + ShortForLog(key_, true));
    }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        out_.error = CleanReason(ex.what());
        return false;
    }

  private:
    bool Stop(std::string why) {
        out_.error = std::move(why);
        out_.neverAnObject = false;
        return false;
    }
    bool Keep(PrefValue value, const char* kind) {
        if (depth_ == 0) return Stop(std::string("not a JSON object but ") + kind);
        out_.unreadable.erase(key_);
        out_.values.insert_or_assign(key_, std::move(value));
        return true;
    }
    // A value that is neither a whole int32 nor a string.
    bool Other(const std::string& json, const std::string& shown) {
        if (depth_ == 0) return Stop("not a JSON object but " + shown.substr(0, kMaxShown));
        out_.values.erase(key_);
        out_.unreadable.insert_or_assign(key_, json);
        out_.warnings.push_back("prefs: " + ShortForLog(key_, true) + " has value " +
                                ShortForLog(shown, false) + " of the wrong type; ignored");
        return true;
    }

    ParsedPrefs& out_;
    int depth_ = 0;
    std::string key_;
};

}  // namespace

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
    out.neverAnObject = text.find('\0') == std::string_view::npos;
    FlatReader reader(out);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &reader,
                                        nlohmann::detail::input_format_t::json, true);
    if (!parsed) {
        if (out.error.empty()) out.error = "not a profile";
        // Whitespace only is an emptied profile, not someone else's file.
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) out.neverAnObject = false;
        out.values.clear();
        out.unreadable.clear();
        out.warnings.clear();
        return out;
    }
    out.neverAnObject = false;
    out.ok = true;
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
        if (u != unreadable.end() && u->first == v->first) ++u;  // the game's own value wins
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
