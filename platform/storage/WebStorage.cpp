// The profile in a browser: each place is one value of the page's localStorage, under the key
// "coilrush:" + place. Every access is guarded: private mode, a full quota or a storage the
// browser blocks come back as a refused read or a failed write with the browser's own reason,
// which the store turns into one warning while play goes on in memory.
#include "platform/storage/WebStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/storage/TextStorage.h"

namespace Engine {
namespace {

// What a page-side access returns: 0 done, 1 nothing there, 2 no room, 3 refused; `text` holds
// the value read or the browser's reason.
struct Access {
    int status = 3;
    std::string text;
};

// clang-format off
EM_JS(char*, coilrush_storage_get, (const char* key, int* status), {
    let result;
    try {
        const value = localStorage.getItem(UTF8ToString(key));
        HEAP32[status >> 2] = value === null ? 1 : 0;
        result = value === null ? "" : value;
    } catch (e) {
        HEAP32[status >> 2] = 3;
        result = String(e && e.name ? e.name + ": " + e.message : e);
    }
    const bytes = lengthBytesUTF8(result) + 1;
    const out = _malloc(bytes);
    stringToUTF8(result, out, bytes);
    return out;
});

EM_JS(char*, coilrush_storage_set, (const char* key, const char* value, int* status), {
    let result = "";
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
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
// clang-format on

std::string Key(const std::string& place) {
    return "coilrush:" + place;
}

Access Take(char* text, int status) {
    Access a;
    a.status = status;
    if (text) {
        a.text = text;
        std::free(text);
    }
    return a;
}

class BrowserTextStorage final : public TextStorage {
  public:
    TextRead Read(const std::string& place) override {
        int status = 3;
        Access a = Take(coilrush_storage_get(Key(place).c_str(), &status), status);
        TextRead r;
        if (a.status == 0 && a.text.size() > kMaxStoredText) {
            r.status = TextReadStatus::kRefused;
            r.reason = "the page's stored \"" + place + "\" is larger than a profile can be";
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
        const std::string value(text);
        Access a = Take(coilrush_storage_set(Key(place).c_str(), value.c_str(), &status), status);
        TextWrite w;
        // The browser keeps the value once setItem returns; nothing more can make it safer.
        w.replaced = w.durable = a.status == 0;
        w.noSpace = a.status == 2;
        if (!w.replaced)
            w.error = "the page's storage did not take \"" + place + "\" (" + a.text + ")";
        return w;
    }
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
