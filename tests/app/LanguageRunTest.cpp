// Black-box runs of the game binary in each language: the snapshot's interface texts are the
// chosen language's, --lang holds for its run only, and a Settings press changes the language
// at once and keeps it in the profile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "game/common/Translate.h"
#include "tests/support/FileReaders.h"

namespace Coilrush {
namespace {

namespace fs = std::filesystem;

class LanguageRun : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(testing::TempDir()) /
               ("coilrush-lang-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        SetLanguage("en");
    }
    // The menu's texts after a short headless run with these arguments.
    std::set<std::string> MenuTexts(const std::string& args) {
        const std::string state = Path("state.json");
        fs::remove(state);
        const std::string cmd = std::string(COILRUSH_BINARY) + " --headless --scene Menu --prefs " +
                                Path("p.json") + " --state-json " + state + " " + args + " 2>" +
                                Path("err.txt");
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd << "\n" << ReadText(Path("err.txt"));
        std::set<std::string> out;
        const nlohmann::json j = ReadJson(state);
        if (j.is_discarded() || !j.contains("ui")) return out;
        for (const auto& t : j["ui"]["texts"]) out.insert(t["text"].get<std::string>());
        return out;
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(LanguageRun, TheSnapshotShowsTheChosenLanguagesTexts) {
    for (const Language& lang : Languages()) {
        SetLanguage(lang.code);
        const std::set<std::string> texts =
            MenuTexts(std::string("--seconds 2 --lang ") + lang.code);
        for (const char* english : {"PLAY", "Help", "Skins"})
            EXPECT_TRUE(texts.contains(Tr(english))) << lang.code << ": " << Tr(english);
        if (&lang != &DefaultLanguage()) {
            EXPECT_FALSE(texts.contains("PLAY")) << lang.code << " still shows English";
        }
    }
}

TEST_F(LanguageRun, LangHoldsForItsRunAndTheSettingsRowChangesTheLanguageAndKeepsIt) {
    EXPECT_TRUE(MenuTexts("--seconds 2").contains("PLAY"))
        << "a headless start follows no system: English";
    EXPECT_TRUE(MenuTexts("--seconds 2 --lang ru").contains("ИГРАТЬ"));
    EXPECT_TRUE(MenuTexts("--seconds 2").contains("PLAY")) << "--lang is not kept";
    // The row steps English -> Español; the menu is made again with the settings open.
    const std::set<std::string> after =
        MenuTexts("--seconds 4 --click SettingsButton@1 --click LanguageButton@2");
    EXPECT_TRUE(after.contains("Español")) << "the row names the new language";
    EXPECT_TRUE(after.contains("Ajustes")) << "the settings stay open, in Spanish";
    EXPECT_TRUE(MenuTexts("--seconds 2").contains("JUGAR")) << "the choice is kept";
}

}  // namespace
}  // namespace Coilrush
