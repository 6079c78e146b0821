// Black-box runs of the boot and the menu: a fresh profile's first start, scripted presses on
// the menu's buttons, and the interface the snapshot reports.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class BootRun : public ::testing::Test {
  protected:
    // Runs the binary headless on one of this test's profiles and returns its snapshot.
    nlohmann::json Run(const std::string& args, const std::string& profile = "p.json") {
        const std::string state = (dir_ / "s.json").string();
        const std::string cmd = std::string(COILRUSH_BINARY) + " --headless --prefs " +
                                (dir_ / profile).string() + " --state-json " + state + " " + args +
                                " 2>" + (dir_ / "err.txt").string();
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
        std::ifstream in(state);
        return nlohmann::json::parse(in, nullptr, false);
    }
    // The text an object shows, or "<none>".
    static std::string Text(const nlohmann::json& s, const std::string& object) {
        for (const auto& t : s["ui"]["texts"])
            if (t["object"] == object) return t["text"];
        return "<none>";
    }
    static bool PanelOpen(const nlohmann::json& s, const std::string& panel) {
        for (const auto& p : s["ui"]["panels"])
            if (p == panel) return true;
        return false;
    }
    static bool Logged(const nlohmann::json& s, const std::string& line) {
        for (const auto& l : s["log"])
            if (l == line) return true;
        return false;
    }
    Engine::Testing::TempFolder folder_;  // this test's profiles and snapshot
    const fs::path dir_{folder_.Path()};
};

TEST_F(BootRun, FreshProfileBootsIntoTheMenuWithItsDefaultsAndTheFirstRunStock) {
    nlohmann::json s = Run("--seconds 8");
    ASSERT_FALSE(s.is_discarded());
    EXPECT_EQ(s["scene"], "Menu");
    EXPECT_EQ(Text(s, "PlayerName"), "You");
    EXPECT_EQ(Text(s, "PlayerCoins"), "0");
    EXPECT_EQ(Text(s, "PlayerBestScore"), "0");
    EXPECT_EQ(Text(s, "PlayerLevel"), "1");
    EXPECT_EQ(Text(s, "PlayerXP"), "0/200");
    EXPECT_EQ(s["ui"]["panels"], nlohmann::json::array()) << "every panel starts closed";
    EXPECT_EQ(s["prefs"]["ReceivedFreeBoosters"], 1);
    for (int id = 0; id < 4; ++id)
        EXPECT_EQ(s["prefs"]["AvailableBoosterByID" + std::to_string(id)], 3) << id;
}

TEST_F(BootRun, LoadingScreenFillsForItsMinimumHoldsAtFullThenSaysCompleted) {
    // The screen shows at about 0.35 s and begins loading once it has slid in, at about 1.55 s.
    struct Case {
        double seconds;
        const char* scene;
        const char* status;  // null: not "COMPLETED!"
        const char* percent;
    };
    const std::vector<Case> cases = {
        {3.0, "Loading", nullptr, nullptr},      // the real load is long done; the bar is not
        {4.9, "Loading", nullptr, "100%"},       // at full, holding
        {5.2, "Loading", "COMPLETED!", "100%"},  // 3 s after loading began, plus the hold
        {5.6, "Menu", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        nlohmann::json s = Run("--seconds " + std::to_string(c.seconds));
        EXPECT_EQ(s["scene"], c.scene);
        if (std::string(c.scene) != "Loading") continue;
        if (c.status) {
            EXPECT_EQ(Text(s, "LoadingText"), c.status);
        } else {
            EXPECT_NE(Text(s, "LoadingText"), "COMPLETED!");
        }
        if (c.percent) {
            EXPECT_EQ(Text(s, "PercentageText"), c.percent);
        }
    }
}

TEST_F(BootRun, FirstModePressOpensTheTutorialAndClosingItStartsThePickedMode) {
    nlohmann::json s = Run("--seconds 8.6 --click PlayButton@7 --click \"Big StartButton@7.5\"");
    EXPECT_TRUE(PanelOpen(s, "HelpPanel"));
    EXPECT_EQ(s["prefs"]["AutoplayTheGameAfterTutorial"], 1);
    EXPECT_EQ(s["prefs"]["TutorialIsShown"], 1);

    // a fresh profile again: the same presses, then the tutorial read to its last slide, where
    // a first-time reader finds its close button
    s =
        Run("--seconds 11 --click PlayButton@7 --click \"Big StartButton@7.5\" --click "
            "NextSlide@7.9 --click NextSlide@8.2 --click NextSlide@8.5 --click HideHelpPanel@8.8",
            "fresh.json");
    EXPECT_EQ(s["scene"], "Game");
    EXPECT_EQ(s["match"]["gameModeID"], 2) << "the Big Start that was pressed";
    EXPECT_EQ(s["prefs"]["AutoplayTheGameAfterTutorial"], 0);
    EXPECT_EQ(s["prefs"]["GamesPlayed"], 1);
}

TEST_F(BootRun, ClicksByObjectOrMethodNameAndWarnsForAButtonNotShown) {
    nlohmann::json s =
        Run("--seconds 9 --click ProfileButton@7 --click HelpDoneButton@8 --click Nowhere@8.5");
    EXPECT_TRUE(PanelOpen(s, "ProfilePanel"));
    EXPECT_EQ(Text(s, "TotalPlayTime"), "00:00:00");
    EXPECT_TRUE(Logged(s, "click: no visible button \"HelpDoneButton\" at 8.00 s"));
    EXPECT_TRUE(Logged(s, "click: no visible button \"Nowhere\" at 8.50 s"));

    s = Run("--seconds 9 --click DisplayPlayerProfilePanel@7 --click ClosePlayerProfilePanel@8");
    EXPECT_FALSE(PanelOpen(s, "ProfilePanel")) << "closed 0.5 s after its close button";
}

TEST_F(BootRun, ASceneOpenedDirectlyBootsFirstAndLandsThereWithoutTheMenu) {
    nlohmann::json s = Run("--scene Game --seconds 2");
    EXPECT_EQ(s["scene"], "Game");
    EXPECT_EQ(s["prefs"]["AvailableBoosterByID0"], 3) << "the boot ran";
    EXPECT_EQ(s["prefs"]["GamesPlayed"], 1) << "the arena was set up once";
    EXPECT_TRUE(Logged(s, "boot: \"Game\" opened before the boot scene; booting first"));
}

// The shop opened directly: a press on a card buys its skin, puts it in use and saves both,
// and the arena's snake wears it.
TEST_F(BootRun, AShopPressBuysTheSkinTheSavedProfileKeepsItAndTheArenaWearsIt) {
    {
        std::ofstream out(dir_ / "p.json");
        out << R"({"PlayerCoins": 1000})";
    }
    nlohmann::json s = Run("--scene Skins --seconds 2 --click SkinItem-3@1");
    EXPECT_EQ(s["scene"], "Skins");
    int price = -1;
    for (const auto& item : s["shop"]["items"])
        if (item["id"] == 3) {
            price = item["price"];
            EXPECT_EQ(item["state"], "in use");
        }
    ASSERT_GT(price, 0) << "skin 3 is sold for coins";
    ASSERT_LE(price, 1000);
    EXPECT_EQ(s["shop"]["playerCoins"], 1000 - price);
    EXPECT_EQ(Text(s, "PreviewSkinName"), Text(s, "SkinItem-3 Name")) << "the preview wears it";

    std::ifstream in(dir_ / "p.json");
    const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(saved["Skin_3_IsPurchased"], 1);
    EXPECT_EQ(saved["PlayerCoins"], 1000 - price);
    EXPECT_EQ(saved["SelectedSkinID"], 3);
    EXPECT_EQ(saved["ShopIsInited"], 1);

    // and the next match's snake wears it
    s = Run("--scene Game --seconds 1");
    int players = 0;
    for (const auto& snake : s["snakes"])
        if (snake["tag"] == "PlayerHead") {
            ++players;
            EXPECT_EQ(snake["skinID"], 3);
        }
    EXPECT_EQ(players, 1);
}

}  // namespace
