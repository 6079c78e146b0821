// The interface's languages: the catalogues built into the game read cleanly, name only texts
// the game has and use only glyphs the atlas bakes; a text is shown in the chosen language and
// in English where its catalogue lacks it; numbers are grouped the language's way; and a run's
// language comes from --lang, the profile or the system, in that order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/common/Translate.h"
#include "game/progression/PrefKeys.h"
#include "game/progression/PreferenceStore.h"
#include "game/shell/LanguageChoice.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/Utf8.h"

namespace Coilrush {
namespace {

// Every C++ source of the game, as one text, with literals written in pieces ("a\n" "b") joined.
const std::string& GameSources() {
    static const std::string all = [] {
        namespace fs = std::filesystem;
        std::string out;
        for (const auto& e :
             fs::recursive_directory_iterator(fs::path(COILRUSH_SOURCE_DIR) / "game")) {
            const auto ext = e.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            out += text.str();
        }
        return std::regex_replace(out, std::regex("\"[ \t\r\n]+\""), "");
    }();
    return all;
}

// The text as a C++ string literal spells it.
std::string AsLiteral(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"')
            out += "\\\"";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out + "\"";
}

std::set<char32_t> CodePoints(const std::string& text) {
    std::set<char32_t> out;
    for (std::size_t i = 0; i < text.size();) out.insert(Engine::DecodeUtf8(text, i));
    return out;
}

// The "{0}" "{1}"... a text holds.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> out;
    for (std::size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == '{' && text[i + 2] == '}' && text[i + 1] >= '0' && text[i + 1] <= '9')
            out.insert(text.substr(i, 3));
    return out;
}

class Translate : public ::testing::Test {
  protected:
    void TearDown() override { SetLanguage("en"); }
};

// A catalogue that does not read, names a text the game does not have (a typo, or a text
// since changed), loses a placeholder or needs a glyph the atlas lacks fails the suite. A text
// a catalogue has not caught up with yet is only listed: it shows in English meanwhile.
TEST_F(Translate, EveryCatalogueReadsNamesOnlyTheGamesTextsAndIsDrawable) {
    const auto& baked = Engine::FontAtlas::Charset();
    std::map<std::string, Catalogue> read;
    std::set<std::string> every;
    for (const Language& lang : Languages()) {
        if (&lang == &DefaultLanguage()) continue;
        const std::string_view file = BuiltInCatalogue(lang.code);
        ASSERT_FALSE(file.empty()) << "game/lang/" << lang.code << ".txt is not built in";
        std::vector<std::string> errors;
        Catalogue c = ParseCatalogue(file, errors);
        for (const std::string& e : errors) ADD_FAILURE() << lang.code << ".txt: " << e;
        for (const auto& [english, translated] : c) {
            every.insert(english);
            EXPECT_NE(GameSources().find(AsLiteral(english)), std::string::npos)
                << lang.code << ".txt names a text the game does not have: " << AsLiteral(english);
            EXPECT_EQ(Placeholders(english), Placeholders(translated))
                << lang.code << ".txt: " << AsLiteral(english);
            for (const char32_t cp : CodePoints(translated))
                EXPECT_TRUE(cp == '\n' || std::find(baked.begin(), baked.end(), cp) != baked.end())
                    << lang.code << ".txt: U+" << std::hex << static_cast<unsigned>(cp)
                    << " is not baked, in " << translated;
        }
        read.emplace(lang.code, std::move(c));
    }
    for (const auto& [code, c] : read) {
        std::string missing;
        for (const std::string& english : every)
            if (!c.contains(english)) missing += "\n  " + AsLiteral(english);
        if (!missing.empty())
            std::printf("lang: %s.txt shows in English:%s\n", code.c_str(), missing.c_str());
    }
}

TEST_F(Translate, ACatalogueLineIsReadOrNamedAsMalformed) {
    struct Case {
        const char* text;
        std::map<std::string, std::string> read;
        std::size_t errors;
    } cases[] = {
        {"PLAY = SPIELEN\n# a comment\n\n  Back = Zurück  \r\n",
         {{"PLAY", "SPIELEN"}, {"Back", "Zurück"}},
         0},
        {"One\\ntwo = Eins\\nzwei", {{"One\ntwo", "Eins\nzwei"}}, 0},
        {"a \\= b = a = b", {{"a = b", "a = b"}}, 0},
        {"no separator here", {}, 1},
        {"PLAY =", {}, 1},
        {" = SPIELEN", {}, 1},
        {"PLAY = SPIELEN\nPLAY = LOS", {{"PLAY", "SPIELEN"}}, 1},
        {"PLAY = SPIE\\tLEN", {}, 1},
        {"PLAY = SPIELEN\\", {}, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const Catalogue got = ParseCatalogue(c.text, errors);
        EXPECT_EQ(errors.size(), c.errors) << c.text;
        const std::map<std::string, std::string> sorted(got.begin(), got.end());
        EXPECT_EQ(sorted, c.read) << c.text;
        for (const std::string& e : errors) EXPECT_TRUE(e.starts_with("line ")) << e;
    }
}

TEST_F(Translate, ATextShowsInTheChosenLanguageAndInEnglishWhereItsCatalogueLacksIt) {
    EXPECT_EQ(Tr("PLAY"), "PLAY");
    ASSERT_TRUE(SetLanguage("de"));
    EXPECT_EQ(Tr("PLAY"), "SPIELEN");
    EXPECT_EQ(Tr("Reset all progress?\nThis cannot be undone."),
              "Den ganzen Fortschritt löschen?\nDas lässt sich nicht rückgängig machen.");
    EXPECT_EQ(Tr("Ziggy the Snake"), "Ziggy the Snake") << "a name no catalogue has stays";
    EXPECT_FALSE(SetLanguage("xx"));
    EXPECT_STREQ(CurrentLanguage().code, "de") << "an unknown code changes nothing";
    ASSERT_TRUE(SetLanguage("ru"));
    EXPECT_EQ(Tr("PLAY"), "ИГРАТЬ");
    EXPECT_EQ(TrFormat("{0} of {1}", {"3", "8"}), "3 of 8") << "no catalogue: the English order";
}

TEST_F(Translate, NumbersAreGroupedTheLanguagesWay) {
    struct Case {
        const char* code;
        const char* grouped;
    } cases[] = {{"en", "1,234,567"},           {"de", "1.234.567"},          {"es", "1.234.567"},
                 {"pt-BR", "1.234.567"},        {"tr", "1.234.567"},          {"id", "1.234.567"},
                 {"fr", "1\u00a0234\u00a0567"}, {"ru", "1\u00a0234\u00a0567"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(SetLanguage(c.code));
        EXPECT_EQ(GroupedNumber(1234567), c.grouped) << c.code;
        EXPECT_EQ(GroupedNumber(999), "999") << c.code;
        const std::string g = c.grouped, mark = g.substr(1, g.find("234") - 1);
        EXPECT_EQ(GroupedNumber(-1000), "-1" + mark + "000") << c.code;
    }
}

TEST_F(Translate, TheSystemsFirstLocaleWeSpeakIsPicked) {
    struct Case {
        std::vector<std::string> locales;
        const char* picked;
    } cases[] = {
        {{}, "en"},           {{"de-AT"}, "de"},       {{"de_DE"}, "de"},
        {{"pt-PT"}, "pt-BR"}, {{"pt_BR"}, "pt-BR"},    {{"xx", "fr-CA", "de"}, "fr"},
        {{"nl", "sv"}, "en"}, {{"en-GB", "ru"}, "en"}, {{"zh-Hant-TW", "ru"}, "ru"},
        {{"C"}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(PickLanguage(c.locales).code, c.picked)
            << (c.locales.empty() ? "" : c.locales[0]);
}

TEST_F(Translate, ARunsLanguageComesFromLangThenTheProfileThenTheSystem) {
    struct Case {
        const char* forced;
        const char* saved;  // nullptr: a first start
        std::vector<std::string> system;
        const char* chosen;
        const char* savedAfter;
    } cases[] = {
        {"", nullptr, {"ru-RU"}, "ru", nullptr},  // the first start follows the system's
        {"", nullptr, {"nl-NL"}, "en", nullptr},  // a system language we lack: English
        {"", "de", {"ru-RU"}, "de", "de"},        // the player's choice outranks the system's
        {"", "tlh", {"fr"}, "fr", "tlh"},         // a profile value of no language: the system's
        {"es", "de", {"ru"}, "es", "de"},        // --lang is for the run, the profile keeps its own
        {"es", nullptr, {"ru"}, "es", nullptr},  // and picks nothing for later
    };
    for (const Case& c : cases) {
        PreferenceStore prefs;
        if (c.saved) prefs.SetString(PrefKeys::kLanguage, c.saved);
        EXPECT_STREQ(ChooseLanguage(prefs, c.forced, c.system).code, c.chosen) << c.chosen;
        EXPECT_STREQ(CurrentLanguage().code, c.chosen);
        if (c.savedAfter)
            EXPECT_EQ(prefs.GetString(PrefKeys::kLanguage), c.savedAfter) << c.chosen;
        else
            EXPECT_FALSE(prefs.HasKey(PrefKeys::kLanguage)) << c.chosen;
    }
}

}  // namespace
}  // namespace Coilrush
