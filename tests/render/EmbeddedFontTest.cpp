// The embedded font is cut at build time to the glyphs the game draws. These check the cut
// against what the game can show: every code point the atlas bakes has its own outline in the
// font, and every character a text of the game spells is one the atlas bakes.
#include <gtest/gtest.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/presentation/NicknameGenerator.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/Utf8.h"

namespace Engine {
extern const unsigned char kEmbeddedFont[];
extern const std::size_t kEmbeddedFontSize;
}  // namespace Engine

namespace {

std::string Word(char32_t cp) {
    char word[16];
    std::snprintf(word, sizeof word, "U+%04X ", static_cast<unsigned>(cp));
    return word;
}

bool Baked(char32_t cp) {
    const auto& set = Engine::FontAtlas::Charset();
    return std::find(set.begin(), set.end(), cp) != set.end();
}

// The code points of `text` the atlas does not bake, as U+XXXX words.
std::string Unbaked(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = Engine::DecodeUtf8(text, i);
        if (cp >= 0x20 && !Baked(cp)) out += Word(cp);
    }
    return out;
}

// The contents of a C++ source's string and character literals, comments left out.
std::string Literals(const std::string& src) {
    std::string out;
    for (std::size_t i = 0; i < src.size(); ++i) {
        if (src.compare(i, 2, "//") == 0) {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
        } else if (src.compare(i, 2, "/*") == 0) {
            i = src.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else if (src.compare(i, 3, "R\"(") == 0) {
            const std::size_t end = src.find(")\"", i + 3);
            if (end == std::string::npos) break;
            out.append(src, i + 3, end - i - 3).push_back('\n');
            i = end + 1;
        } else if (src[i] == '"' || src[i] == '\'') {
            const char quote = src[i];
            for (++i; i < src.size() && src[i] != quote && src[i] != '\n'; ++i) {
                if (src[i] == '\\')
                    ++i;
                else
                    out.push_back(src[i]);
            }
            out.push_back('\n');
        }
    }
    return out;
}

TEST(EmbeddedFont, HasAnOutlineForEveryCodePointTheAtlasBakes) {
    stbtt_fontinfo info;
    ASSERT_TRUE(stbtt_InitFont(&info, Engine::kEmbeddedFont,
                               stbtt_GetFontOffsetForIndex(Engine::kEmbeddedFont, 0)));
    std::string missing;
    for (const char32_t cp : Engine::FontAtlas::Charset()) {
        const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
        // Glyph 0 is the font's "missing" box: a code point that maps to it was cut away.
        if (glyph == 0 || advance <= 0) missing += Word(cp);
    }
    EXPECT_EQ(missing, "") << "the font was cut without these code points";
    // Pair kerning came through the cut (the atlas reads it from the font's tables).
    const int a = stbtt_FindGlyphIndex(&info, 'A'), v = stbtt_FindGlyphIndex(&info, 'V');
    EXPECT_LT(stbtt_GetGlyphKernAdvance(&info, a, v), 0);
}

TEST(EmbeddedFont, EveryCharacterAGameTextSpellsIsBaked) {
    EXPECT_EQ(Unbaked(Coilrush::NicknameListText()), "") << "in the bots' nicknames";
    // A name a player types in the Latin scripts: accents, the euro, typographic quotes.
    EXPECT_EQ(Unbaked("Zoë Ñandú “Ærø” Łukasz"), "U+0141 ")
        << "Latin-1 is baked; beyond it the atlas shows its stand-in";

    namespace fs = std::filesystem;
    const fs::path root = COILRUSH_SOURCE_DIR;
    std::size_t sources = 0;
    for (const char* folder : {"game", "app", "platform"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            ++sources;
            EXPECT_EQ(Unbaked(Literals(text.str())), "") << entry.path().string();
        }
    }
    EXPECT_GT(sources, 0u) << "no sources under " << root.string();
}

}  // namespace
