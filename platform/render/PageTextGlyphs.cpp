#include "platform/render/PageTextGlyphs.h"

#include <cmath>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine {

#ifdef __EMSCRIPTEN__

namespace {

// Draws text in white at px pixels into one offscreen canvas kept for the page and writes the
// pixels into out (at most cap bytes) and into metrics: width, height, left and top of the
// bitmap from the pen (in 1/64 px) and the advance (1/64 px). 0 when it cannot draw.
// clang-format off
EM_JS(int, coilrush_page_glyph, (const char* utf8, int px, int* metrics, unsigned char* out, int cap), {
    try {
        const text = UTF8ToString(utf8);
        let canvas = Module.coilrushGlyphCanvas;
        if (!canvas) {
            canvas = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(8, 8)
                                                             : document.createElement('canvas');
            Module.coilrushGlyphCanvas = canvas;
        }
        let ctx = canvas.getContext('2d', {willReadFrequently: true});
        if (!ctx) return 0;
        const font = 'bold ' + px + 'px sans-serif';
        ctx.font = font;
        const m = ctx.measureText(text);
        const left = Math.ceil(m.actualBoundingBoxLeft || 0) + 1;
        const right = Math.ceil(m.actualBoundingBoxRight || m.width) + 1;
        const ascent = Math.ceil(m.actualBoundingBoxAscent || px * 0.8) + 1;
        const descent = Math.ceil(m.actualBoundingBoxDescent || px * 0.2) + 1;
        const w = Math.max(1, left + right), h = Math.max(1, ascent + descent);
        HEAP32[(metrics >> 2) + 4] = Math.round(m.width * 64);
        if (w * h * 4 > cap) { HEAP32[(metrics >> 2)] = 0; HEAP32[(metrics >> 2) + 1] = 0; return 1; }
        canvas.width = w;
        canvas.height = h;
        ctx = canvas.getContext('2d', {willReadFrequently: true});
        ctx.font = font;
        ctx.textBaseline = 'alphabetic';
        ctx.fillStyle = '#ffffff';
        ctx.clearRect(0, 0, w, h);
        ctx.fillText(text, left, ascent);
        const data = ctx.getImageData(0, 0, w, h).data;
        HEAPU8.set(data, out);
        HEAP32[(metrics >> 2)] = w;
        HEAP32[(metrics >> 2) + 1] = h;
        HEAP32[(metrics >> 2) + 2] = -left * 64;
        HEAP32[(metrics >> 2) + 3] = -ascent * 64;
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

std::string Utf8Of(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

}  // namespace

bool PageTextGlyphs::Draw(char32_t cp, float pixelSize, GlyphBitmap& out) {
    const int px = static_cast<int>(std::lround(pixelSize));
    if (px <= 0 || px > 512) return false;
    // room for a glyph twice the em each way
    const std::size_t cap = static_cast<std::size_t>(px) * px * 16 + 1024;
    if (pixels_.size() < cap) pixels_.resize(cap);
    int metrics[5] = {};
    const std::string text = Utf8Of(cp);
    if (!coilrush_page_glyph(text.c_str(), px, metrics, pixels_.data(), static_cast<int>(cap)))
        return false;
    out = GlyphBitmap{};
    out.advance = static_cast<float>(metrics[4]) / 64.0f;
    const int w = metrics[0], h = metrics[1];
    if (w <= 0 || h <= 0) return true;
    out.width = w;
    out.height = h;
    out.left = static_cast<float>(metrics[2]) / 64.0f;
    out.top = static_cast<float>(metrics[3]) / 64.0f;
    out.rgba.assign(pixels_.begin(), pixels_.begin() + static_cast<std::ptrdiff_t>(w) * h * 4);
    // White where drawn in white; anything else is a colour glyph (emoji), kept as drawn. The
    // canvas gives premultiplied-then-unpremultiplied values, so allow a little drift.
    bool empty = true;
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        const std::uint8_t a = out.rgba[i + 3];
        if (a == 0) continue;
        empty = false;
        if (a > 32 && (out.rgba[i] < 200 || out.rgba[i + 1] < 200 || out.rgba[i + 2] < 200))
            out.colour = true;
    }
    if (empty) {
        out.width = out.height = 0;
        out.rgba.clear();
    } else if (!out.colour) {
        for (std::size_t i = 0; i < out.rgba.size(); i += 4)
            out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;
    }
    return true;
}

#else

bool PageTextGlyphs::Draw(char32_t, float, GlyphBitmap&) {
    return false;
}

#endif

}  // namespace Engine
