/*
 * Finds an installed font for a code point and draws the glyph from that font's outlines. Draw and
 * FontFor both go through FaceFor, which asks fontconfig for candidates, has Load read their files
 * and remembers the answer for each code point. Faces are passed around as indexes into faces_,
 * with -1 for none. In an Emscripten build the lookup finds nothing, so Draw returns false and
 * FontFor an empty string.
 */
#include "platform/render/SystemFonts.h"

#include "platform/render/FontFileGlyphs.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>

#include <fstream>
#include <iterator>

#include "platform/log/Log.h"
#endif

namespace Engine {

// Defined here because the header only declares FontFileGlyphs, and destroying the unique_ptr in
// Face needs the complete type.
SystemFonts::SystemFonts() = default;
SystemFonts::~SystemFonts() = default;

bool SystemFonts::Draw(char32_t cp, float pixelSize, GlyphBitmap& out) {
    const int face = FaceFor(cp);
    return face >= 0 && faces_[static_cast<std::size_t>(face)].glyphs->Draw(cp, pixelSize, out);
}

std::string SystemFonts::FontFor(char32_t cp) {
    const int face = FaceFor(cp);
    return face < 0 ? std::string() : faces_[static_cast<std::size_t>(face)].file;
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro, Clang through __has_feature, hence the two
// branches.
#define COILRUSH_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define COILRUSH_LEAK_CHECKED 1
#endif
#endif
#if defined(COILRUSH_LEAK_CHECKED) && !defined(__EMSCRIPTEN__)
// fontconfig (2.14) drops a few hundred bytes of its own while it parses its configuration
// files, with no pointer left to them; the leak checker is told to pass over what that library
// allocates, and nothing else.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

#ifdef __EMSCRIPTEN__

// The page has no font files of its own to search; it draws through its text instead.
int SystemFonts::FaceFor(char32_t) {
    return -1;
}

int SystemFonts::Load(const std::string&, int) {
    return -1;
}

#else

int SystemFonts::Load(const std::string& file, int index) {
    // A font that failed earlier is found here too, with null glyphs, so it is neither read nor
    // warned about again.
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].file == file && faces_[i].index == index)
            return faces_[i].glyphs ? static_cast<int>(i) : -1;
    Face face;
    face.file = file;
    face.index = index;
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    auto glyphs = std::make_unique<FontFileGlyphs>(std::move(bytes), index);
    if (glyphs->Ok())
        face.glyphs = std::move(glyphs);
    else
        Log::Warning("render: the font " + file + " could not be read; it is passed over");
    // Failed faces are stored as well. Entries are only ever appended, so the indexes held in
    // byCodepoint_ stay valid.
    faces_.push_back(std::move(face));
    return faces_.back().glyphs ? static_cast<int>(faces_.size()) - 1 : -1;
}

int SystemFonts::FaceFor(char32_t cp) {
    // A remembered -1 also returns here, so a character without a font costs one search.
    if (auto it = byCodepoint_.find(cp); it != byCodepoint_.end()) return it->second;
    if (!started_) {
        // Set before the attempt, so a failed start is not retried and warns once per object.
        started_ = true;
        usable_ = FcInit() == FcTrue;
        if (!usable_)
            Log::Warning(
                "render: the system's font list could not be read; characters the "
                "game's font lacks show as a box");
    }
    int found = -1;
    FcPattern* pattern = usable_ ? FcPatternCreate() : nullptr;
    FcCharSet* wanted = pattern ? FcCharSetCreate() : nullptr;
    if (pattern && wanted) {
        FcCharSetAddChar(wanted, static_cast<FcChar32>(cp));
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
        FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        // Both substitutions have to run before the sort: they apply the user's font rules and
        // fill in what the pattern leaves open.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // FcFalse turns trimming off, so fonts that add no new coverage stay in the list as
        // fallbacks.
        FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
        for (int i = 0; fonts && i < fonts->nfont && found < 0; ++i) {
            FcPattern* font = fonts->fonts[i];
            FcCharSet* has = nullptr;
            // Sorting ranks fonts by closeness and does not filter them, so each one's coverage is
            // still checked.
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch ||
                !FcCharSetHasChar(has, static_cast<FcChar32>(cp)))
                continue;
            FcBool colour = FcFalse;
            if (FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour) continue;
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) continue;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            // The file name belongs to the font set; Load takes it as a std::string, so the stored
            // name outlives the set destroyed below.
            const int face = Load(reinterpret_cast<const char*>(file), index);
            // fontconfig's coverage may include glyphs without outlines: ask the font itself
            if (face >= 0 && faces_[static_cast<std::size_t>(face)].glyphs->Has(cp)) found = face;
        }
        if (fonts) FcFontSetDestroy(fonts);
    }
    if (wanted) FcCharSetDestroy(wanted);
    if (pattern) FcPatternDestroy(pattern);
    byCodepoint_[cp] = found;
    return found;
}

#endif

}  // namespace Engine
