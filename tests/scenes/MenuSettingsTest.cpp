// The menu's cosmetic settings as a player uses them: the swipe pages of skin choices with
// their threshold, snap and dots; the food skin and floor buttons with their frames, and the
// arena that wears the choice; the progress reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/food/FoodController.h"
#include "game/progression/PreferenceStore.h"
#include "game/scenes/FoodTemplates.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/SkinArt.h"
#include "game/scenes/StateSnapshot.h"
#include "game/shell/ScrollBarMovemnt.h"
#include "game/shell/SkinButtonController.h"
#include "game/snakes/SkinManager.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "tests/scenes/MenuPanelFixture.h"
#include "tests/storage/TempFolder.h"

namespace Coilrush::Testing {
namespace {

class MenuSettingsTest : public MenuPanelFixture {
  protected:
    static PreferenceStore& Prefs() { return PreferenceStore::Instance(); }
    static void Click(const std::string& button) {
        Engine::GameObject* go = Find(button);
        ASSERT_NE(go, nullptr) << button;
        go->GetComponent<Engine::UIButton>()->Click();
    }
    // Whether a skin button shows the frame of the chosen one (the frame object is hidden
    // otherwise, so it is reached through its button).
    static bool Framed(const std::string& button) {
        Engine::GameObject* go = Find(button);
        EXPECT_NE(go, nullptr) << button;
        auto* sbc = go ? go->GetComponent<SkinButtonController>() : nullptr;
        Engine::GameObject* frame = sbc ? sbc->buttonSelectFrame.Get() : nullptr;
        EXPECT_NE(frame, nullptr) << button;
        return frame && frame->activeSelf() && sbc->isSelected;
    }
    static bool LogHas(const std::string& text) {
        const auto& lines = Engine::Log::Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& l) { return l.text == text; });
    }
};

TEST_F(MenuSettingsTest, FloorPagesTurnOnlyOnASwipeLongerThanTheThresholdAndSnapWithTheirDots) {
    OpenMenu();
    Press("SettingsButton");
    RunFrames(30);
    Press("ArenaFloorButton");
    RunFrames(30);
    ASSERT_TRUE(Shown("BgPanel"));
    auto* pager = Find("PitPager")->GetComponent<ScrollBarMovemnt>();
    auto* pages = Find("PitPages")->GetComponent<Engine::UIRect>();
    ASSERT_EQ(pager->dots.size(), 2u);
    struct Swipe {
        const char* name;
        float lead;  // screen pixels from the press to where the drag begins (its threshold)
        float dx;    // from there; to the left shows the next page
        float step;  // pixels a frame after the drag began
        int page;
    };
    const std::vector<Swipe> swipes = {
        {"exactly the threshold to the left stays", -10.0f, -200.0f, 50.0f, 0},
        {"one pixel more turns the page", -10.0f, -201.0f, 50.0f, 1},
        {"past the last page snaps back", -10.0f, -400.0f, 50.0f, 1},
        {"exactly the threshold to the right stays", 10.0f, 200.0f, 50.0f, 1},
        {"one pixel more turns back", 10.0f, 201.0f, 50.0f, 0},
        {"before the first page snaps back", 10.0f, 400.0f, 50.0f, 0},
        // 205 px from the press in single pixels: the drag begins 10 px out, so only 195 count
        {"a slow 205 px swipe counts from the drag's start", -10.0f, -195.0f, 1.0f, 0},
    };
    // The press lands on a skin button: the button takes the press, the pager the drag.
    const Engine::Vec2 start = CentreOf("PitSkinButton0");
    for (const Swipe& s : swipes) {
        SCOPED_TRACE(s.name);
        Engine::Input::SetMousePosition(start);
        Engine::Input::SetMouseButton(0, true);
        RunFrames(1);
        // the pointer creeps a pixel a frame until the event system calls it a drag
        const float way = s.lead < 0.0f ? -1.0f : 1.0f;
        for (float x = way; std::abs(x) <= std::abs(s.lead); x += way) {
            Engine::Input::SetMousePosition({start.x + x, start.y});
            RunFrames(1);
        }
        const float from = start.x + s.lead;
        for (float moved = 0.0f; moved < std::abs(s.dx);) {
            moved = std::min(moved + s.step, std::abs(s.dx));
            Engine::Input::SetMousePosition({from + way * moved, start.y});
            RunFrames(1);
        }
        Engine::Input::SetMouseButton(0, false);
        RunFrames(1);
        EXPECT_EQ(pager->CurrentIndex(), s.page);
        RunFrames(30);  // the snap takes 0.3 s
        EXPECT_NEAR(pages->anchoredPosition.x, -1920.0f * static_cast<float>(s.page), 0.01f);
        EXPECT_EQ(pages->anchoredPosition.y, 0.0f);
        for (std::size_t d = 0; d < pager->dots.size(); ++d)
            EXPECT_EQ(pager->dots[d]->color,
                      static_cast<int>(d) == s.page ? pager->activeColor : pager->inactiveColor)
                << "dot " << d;
    }
    EXPECT_FALSE(Prefs().HasKey("SelectedPitSkinID")) << "a swipe is not a choice";
}

TEST_F(MenuSettingsTest, EachKindKeepsItsOwnChoiceAndFrameAndTheArenaWearsBoth) {
    OpenMenu();
    // both sub-panels at once, so the buttons of each kind hear every choice
    MenuManager::instance->DisplayBgPanel();
    MenuManager::instance->DisplayFoodPanel();
    RunFrames(30);
    struct Step {
        const char* button;  // none: nothing chosen yet
        bool realPress;      // else the button's own click, for one under the food panel
        int food, pit;       // the framed button of each kind
    };
    const std::vector<Step> steps = {
        {nullptr, false, 0, 0},          {"FoodSkinButton1", true, 1, 0},
        {"PitSkinButton3", false, 1, 3}, {"FoodSkinButton2", false, 2, 3},
        {"PitSkinButton2", false, 2, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button ? s.button : "nothing chosen");
        if (s.button) {
            if (s.realPress)
                Press(s.button);
            else
                Click(s.button);
        }
        for (int id = 0; id < 4; ++id) {
            EXPECT_EQ(Framed("FoodSkinButton" + std::to_string(id)), id == s.food);
            EXPECT_EQ(Framed("PitSkinButton" + std::to_string(id)), id == s.pit);
        }
    }
    EXPECT_EQ(Prefs().GetInt("SelectedFoodSkinID", -1), 2);
    EXPECT_EQ(Prefs().GetInt("SelectedPitSkinID", -1), 2);
    EXPECT_TRUE(LogHas("Food skin button selected: #1"));
    EXPECT_TRUE(LogHas("Pit skin button selected: #3"));

    // the arena, built as a match builds it, lays the chosen floor and food
    Engine::SceneManager::Register("Game", BuildGameScene);
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Game"));
    RunFrames(5);
    ASSERT_TRUE(SkinManager::instance.Get());
    EXPECT_EQ(SkinManager::instance->gameBG->sprite.texture, SkinArt::FloorSprites()[2].texture);
    std::vector<FoodController*> food;
    Engine::Scene::Current().FindObjectsOfType(food);
    ASSERT_FALSE(food.empty());
    const auto& icons = (*FoodSkinsFromArt())[2].availableIcons;
    for (FoodController* item : {food.front(), food.back()}) {
        const auto* shape = item->shape.Get()->GetComponent<Engine::SpriteRenderer>();
        EXPECT_TRUE(std::any_of(icons.begin(), icons.end(), [&](const Engine::Sprite& icon) {
            return icon.texture == shape->sprite.texture;
        })) << "an item in another skin's icon";
    }
    const nlohmann::json state = BuildStateSnapshot();
    EXPECT_EQ(state["skins"]["food"], 2);
    EXPECT_EQ(state["skins"]["floor"], 2);
}

TEST_F(MenuSettingsTest, ResetProgressClearsTheStoreOnDiskAndStartsOverFromTheMenu) {
    Engine::Testing::TempFolder folder;
    const std::string path = folder.File("prefs.json");
    Prefs().Open(path);
    Prefs().SetInt("PlayerCoins", 900);
    Prefs().SetString("PlayerName", "Ada");
    Prefs().SetInt("TutorialIsShown", 1);
    OpenMenu();
    Press("SettingsButton");
    RunFrames(30);
    ASSERT_TRUE(Shown("ResetProgressButton"));

    Click("ResetProgressButton");  // between frames: no end-of-frame save yet
    EXPECT_TRUE(Prefs().Keys().empty());
    std::ifstream file(path);
    std::stringstream onDisk;
    onDisk << file.rdbuf();
    EXPECT_EQ(onDisk.str().find("PlayerCoins"), std::string::npos) << onDisk.str();
    EXPECT_TRUE(LogHas("settings: all stored preferences were cleared"));

    RunFrames(2);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneBuildIndex(), 1);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_FALSE(Shown("SettingPanel")) << "a fresh menu, with its panels closed";
    RunFrames(10);
    EXPECT_EQ(MenuManager::instance->playerNameUI->text, "You");
}

}  // namespace
}  // namespace Coilrush::Testing
