// The profile in a browser: each place is one value of the page's localStorage, under the key
// "coilrush:" + place. Every access is guarded: private mode, a full quota or a storage the
// browser blocks come back as a refused read or a failed write with the browser's own reason,
// which the store turns into one warning while play goes on in memory.
//
// Texts cross between the game and the page with their length, never as NUL-ended strings: a
// damaged value may hold a NUL, and what follows it must be seen (and kept) too. A damaged value
// is kept aside by the page itself, so it is kept exactly as it was, whatever it holds.
//
// Every tab of the game shares the one storage. The page asks the browser for the profile's lock
// before the game starts (page.js); a tab that did not get it plays on without saving, as a
// second copy of the desktop game does, and says so.
#include "platform/storage/WebStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/log/Log.h"
#include "platform/storage/TextStorage.h"

namespace Engine {
namespace {

// Damaged values kept aside for each place, at most: a page's whole storage is a few megabytes.
constexpr int kMaxKeptDamaged = 5;

// What a page-side access returns: 0 done, 1 nothing there, 2 no room, 3 refused; `text` holds
// the value read, the browser's reason or, for a set-aside, where the value went.
struct Access {
    int status = 3;
    std::string text;
};

// clang-format off
EM_JS(char*, coilrush_storage_get, (const char* key, int* status, int* length), {
    let result;
    try {
        const value = localStorage.getItem(UTF8ToString(key));
        HEAP32[status >> 2] = value === null ? 1 : 0;
        result = value === null ? "" : value;
    } catch (e) {
        HEAP32[status >> 2] = 3;
        result = String(e && e.name ? e.name + ": " + e.message : e);
    }
    const bytes = new TextEncoder().encode(result);
    const out = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, out);
    HEAPU8[out + bytes.length] = 0;
    HEAP32[length >> 2] = bytes.length;
    return out;
});

EM_JS(char*, coilrush_storage_set, (const char* key, const char* value, int valueLength, int* status), {
    let result = "";
    try {
        const text = new TextDecoder().decode(HEAPU8.slice(value, value + valueLength));
        localStorage.setItem(UTF8ToString(key), text);
        HEAP32[status >> 2] = 0;
    } catch (e) {
        const full = e && (e.name === "QuotaExceededError" || e.code === 22);
        HEAP32[status >> 2] = full ? 2 : 3;
        result = String(e && e.name ? e.name + ": " + e.message : e);
    }
    const bytes = lengthBytesUTF8(result) + 1;
    const out = _malloc(bytes);
    stringToUTF8(result, out, bytes);
    return out;
});

// Moves the value under `key` to key + ".damaged-YYYYMMDD-HHMMSS" (local time; "-2", "-3"...
// after it when that name is taken), copied in the page so it stays whole. At most `keep` copies
// of the key are kept: the oldest go. The answer is the new key's place, then one line per
// copy let go; or the browser's reason.
EM_JS(char*, coilrush_storage_set_aside, (const char* key, int keep, int* status), {
    let result = "";
    try {
        const from = UTF8ToString(key);
        const value = localStorage.getItem(from);
        if (value === null) {
            HEAP32[status >> 2] = 1;
        } else {
            const two = (n) => String(n).padStart(2, "0");
            const now = new Date();
            const stamp = String(now.getFullYear()) + two(now.getMonth() + 1) + two(now.getDate()) +
                          "-" + two(now.getHours()) + two(now.getMinutes()) + two(now.getSeconds());
            const prefix = from + ".damaged-";
            let name = prefix + stamp;
            for (let n = 2; localStorage.getItem(name) !== null; n++) name = prefix + stamp + "-" + n;
            // Oldest first: by stamp, then by the number after it ("...-HHMMSS" is the first).
            const order = (k) => {
                const rest = k.slice(prefix.length);
                return [rest.slice(0, 15), rest.length > 16 ? Number(rest.slice(16)) || 0 : 1];
            };
            const kept = [];
            for (let i = 0; i < localStorage.length; i++) {
                const k = localStorage.key(i);
                if (k !== null && k.startsWith(prefix)) kept.push(k);
            }
            kept.sort((a, b) => {
                const [sa, na] = order(a);
                const [sb, nb] = order(b);
                return sa < sb ? -1 : sa > sb ? 1 : na - nb;
            });
            // Only once the copy is made do the oldest go, so a full storage loses none of them.
            localStorage.setItem(name, value);
            localStorage.removeItem(from);
            const dropped = kept.slice(0, Math.max(0, kept.length + 1 - keep));
            for (const k of dropped) localStorage.removeItem(k);
            HEAP32[status >> 2] = 0;
            result = [name].concat(dropped).map((k) => k.slice("coilrush:".length)).join("\n");
        }
    } catch (e) {
        const full = e && (e.name === "QuotaExceededError" || e.code === 22);
        HEAP32[status >> 2] = full ? 2 : 3;
        result = String(e && e.name ? e.name + ": " + e.message : e);
    }
    const bytes = lengthBytesUTF8(result) + 1;
    const out = _malloc(bytes);
    stringToUTF8(result, out, bytes);
    return out;
});

// 1: this tab holds the profile; 0: another tab does (the page says so to the player); -1: the
// page cannot tell (no lock in this browser, or an older page).
EM_JS(int, coilrush_storage_claim, (const char* place), {
    try {
        if (typeof Module.coilrushClaimProfile != "function") return -1;
        return Module.coilrushClaimProfile(UTF8ToString(place));
    } catch (e) {
        return -1;
    }
});
// clang-format on

std::string Key(const std::string& place) {
    return "coilrush:" + place;
}

Access Take(char* text, int status, int length = -1) {
    Access a;
    a.status = status;
    if (text) {
        a.text =
            length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(length));
        std::free(text);
    }
    return a;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

class BrowserTextStorage final : public TextStorage {
  public:
    TextRead Read(const std::string& place) override {
        int status = 3;
        int length = 0;
        char* text = coilrush_storage_get(Key(place).c_str(), &status, &length);
        Access a = Take(text, status, length);
        TextRead r;
        if (a.status == 0 && a.text.size() > kMaxStoredText) {
            r.status = TextReadStatus::kRefused;
            r.reason = "the page's stored " + Quoted(place) + " is larger than a profile can be";
        } else if (a.status == 0) {
            r.status = TextReadStatus::kRead;
            r.text = std::move(a.text);
        } else if (a.status == 1) {
            r.status = TextReadStatus::kMissing;
        } else {
            r.status = TextReadStatus::kRefused;
            r.reason = "the page's storage is not available (" + a.text + ")";
        }
        return r;
    }

    TextWrite Write(const std::string& place, std::string_view text) override {
        int status = 3;
        Access a = Take(coilrush_storage_set(Key(place).c_str(), text.data(),
                                             static_cast<int>(text.size()), &status),
                        status);
        TextWrite w;
        // The browser keeps the value once setItem returns; nothing more can make it safer.
        w.replaced = w.durable = a.status == 0;
        w.noSpace = a.status == 2;
        if (!w.replaced)
            w.error = "the page's storage did not take " + Quoted(place) + " (" + a.text + ")";
        return w;
    }

    bool Claim(const std::string& place, std::string* reason) override {
        const int answer = coilrush_storage_claim(place.c_str());
        if (answer == 0) {
            // The desktop's words for a profile another running copy holds.
            if (reason)
                *reason = Quoted(place) +
                          " is in use by another running copy of the game, in another tab";
            return false;
        }
        if (answer < 0 && !warnedNoLock_) {
            warnedNoLock_ = true;
            Log::Warning(
                "storage: this page cannot tell whether another tab has the profile open; "
                "saving as usual");
        }
        return true;
    }

    std::string SetAside(const std::string& place, std::string* error) override {
        int status = 3;
        Access a =
            Take(coilrush_storage_set_aside(Key(place).c_str(), kMaxKeptDamaged, &status), status);
        if (a.status != 0) {
            if (error) {
                *error = a.status == 1 ? "the page's storage no longer holds " + Quoted(place)
                                       : "the page's storage did not take a copy of " +
                                             Quoted(place) + " (" + a.text + ")";
            }
            return {};
        }
        // The first line is where the value went; any others are the oldest copies let go.
        std::string keptAs;
        std::size_t start = 0;
        while (start <= a.text.size()) {
            std::size_t end = a.text.find('\n', start);
            if (end == std::string::npos) end = a.text.size();
            const std::string line = a.text.substr(start, end - start);
            if (keptAs.empty()) {
                keptAs = line;
            } else {
                Log::Warning("storage: removed the oldest damaged copy " + Quoted(line) +
                             " to keep at most " + std::to_string(kMaxKeptDamaged));
            }
            start = end + 1;
        }
        return keptAs;
    }

  private:
    bool warnedNoLock_ = false;
};

}  // namespace

void UseBrowserStorage() {
    static BrowserTextStorage storage;
    UseTextStorage(&storage);
}

}  // namespace Engine

#else

namespace Engine {
void UseBrowserStorage() {}
}  // namespace Engine

#endif
