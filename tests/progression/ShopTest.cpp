// The skin shop's rules as a player meets them, in a small headless shop scene of real
// components: three item cards (a priced skin 0, a free skin 1, a skin 2 for 300 coins), the coin
// display, the not-enough-coins panel, the sound player and the preview snake dressed from a
// real skin catalogue.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/art/Sounds.h"
#include "game/progression/DemoBodypart.h"
#include "game/progression/DemoSnake.h"
#include "game/progression/PreferenceStore.h"
#include "game/progression/ShopController.h"
#include "game/progression/ShopItemController.h"
#include "game/scenes/SceneAudio.h"
#include "game/scenes/SkinArt.h"
#include "game/scenes/UiKit.h"
#include "game/shell/SfxPlayer.h"
#include "game/snakes/SkinManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "tests/support/HeadlessFrame.h"

namespace Coilrush {
namespace {

constexpr const char* kShopScene = "ShopFixture";

struct Item {
    int id;
    int price;
};
// Price 0 makes a skin owned without a purchase key. Skin 0 is the default choice and still has to
// be bought, so a card can be selected and unowned at once.
constexpr Item kItems[] = {{0, 500}, {1, 0}, {2, 300}};

// Runs at each load of the shop scene, the reload after the cheat included, so it builds
// everything anew and keeps nothing from an earlier visit. The skin manager is stocked first
// because the preview snake takes its sprites from it.
void BuildShopFixture() {
    Engine::Scene& scene = Engine::Scene::Current();
    BuildSfxPlayer();
    auto* skins = scene.CreateObject("SkinManager")->AddComponent<SkinManager>();
    SkinArt::StockSkinManager(*skins);

    Engine::GameObject* snake = scene.CreateObject("DemoSnake");
    Engine::GameObject* head = scene.CreateObject("Head");
    head->transform.SetParent(&snake->transform, false);
    auto* demo = snake->AddComponent<DemoSnake>();
    demo->headShape = head->AddComponent<Engine::SpriteRenderer>();
    demo->headPart = head->Ref();
    demo->bodyPartsHolder = scene.CreateObject("Holder")->Ref();
    // A factory rather than a finished object: the preview calls for one new segment at a time
    // while it grows, and names and places each segment itself.
    demo->bodyPart = [] {
        Engine::GameObject* go = Engine::Scene::Current().CreateObject("Body");
        go->AddComponent<DemoBodypart>()->bodyShape = go->AddComponent<Engine::SpriteRenderer>();
        return go;
    };
    // The manager is looked up when a sprite is asked for, so these two hold no pointer to it.
    demo->getHeadSkin = [](int id) { return SkinManager::instance->GetHeadSkin(id); };
    demo->getBodySkin = [](int id) { return SkinManager::instance->GetBodySkin(id); };

    Engine::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Engine::UICanvas>();
    Engine::Transform& root = canvas->transform;
    auto* shop = scene.CreateObject("ShopController")->AddComponent<ShopController>();
    shop->playerCoinsUI = UiKit::Label("PlayerCoins", root, {}, "", 20.0f);
    shop->demoSnake = snake->Ref();
    shop->notEnoughCoinsPanel = UiKit::FullScreen("NotEnoughCoinsPanel", root)->gameObject().Ref();
    for (const Item& it : kItems) {
        // The names are the link to the helpers below: "SkinItem-2" is the button, and the
        // suffixes Card, Price, Coin and Rim mark the parts around it. Press, CardOf and the log
        // checks build the same strings, so a change here must be made there too.
        const std::string name = "SkinItem-" + std::to_string(it.id);
        auto* item =
            UiKit::Rect(name + " Card", root, {})->gameObject().AddComponent<ShopItemController>();
        item->itemID = it.id;
        item->itemPrice = it.price;
        item->itemName = name;
        item->itemNameUI = UiKit::Label(name + " Name", item->transform(), {}, "", 20.0f);
        item->itemPriceUI = UiKit::Label(name + " Price", item->transform(), {}, "", 20.0f);
        item->buyBlockCoinIcon =
            UiKit::Rect(name + " Coin", item->transform(), {})->gameObject().Ref();
        item->selectedMark = UiKit::Rect(name + " Rim", item->transform(), {})->gameObject().Ref();
        // Three distinct colours, so a mix-up between button states changes what the card looks
        // like.
        item->buttonColors = {Engine::Color{0, 1, 0, 1}, Engine::Color{0, 0, 1, 1},
                              Engine::Color{0.5f, 0.5f, 0.5f, 1}};
        // The button's callback finds its card through a handle at the moment of the click instead
        // of keeping the raw pointer.
        const Engine::Handle<ShopItemController> handle(item);
        Engine::UIButton* button =
            UiKit::Button(name, item->transform(), {}, "", Engine::Color::White(),
                          [shop, handle] { shop->PurchaseItem(*handle.Get()); });
        item->itemButtonUI = button;
        // The card rewrites its button's label, taken here as the button's first child. This
        // relies on UiKit::Button putting the caption there; CardOf reads the same label by its
        // name.
        item->itemButtonTextUI =
            button->transform().children().front()->gameObject().GetComponent<Engine::UIText>();
    }
}

class ShopTest : public HeadlessFrame {
  protected:
    // Registration follows the base set-up, the same order the balance table uses when it calls
    // ResetAll and then registers the scene again.
    void SetUp() override {
        HeadlessFrame::SetUp();
        Engine::SceneManager::Register(kShopScene, BuildShopFixture);
    }
    static PreferenceStore& Prefs() { return PreferenceStore::Instance(); }
    // The frame after the load lets the new components start and the cards fill in before a test
    // reads them. Stored values that the shop should start from must be set before this call. A
    // failed load ends this helper only, not the calling test.
    static void Open() {
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(kShopScene));
        RunFrames(1);
    }
    static Engine::GameObject* Find(const std::string& name) {
        return Engine::Scene::Current().Find(name);
    }
    // A missing object yields a visible marker, so the comparison fails with a readable text
    // instead of a crash.
    static std::string Text(const std::string& name) {
        Engine::GameObject* go = Find(name);
        return go ? go->GetComponent<Engine::UIText>()->text : "<none>";
    }
    // Asks for the whole parent chain, so a part under a hidden parent counts as hidden. A name
    // that does not exist also gives false, so check the spelling when a test expects false.
    static bool Shown(const std::string& name) {
        Engine::GameObject* go = Find(name);
        return go && go->activeInHierarchy();
    }
    // Clicks through the real button, so the callback wired in the fixture is tested as well. The
    // frame that follows lets the scene react before the test looks.
    static void Press(int itemID) {
        Find("SkinItem-" + std::to_string(itemID))->GetComponent<Engine::UIButton>()->Click();
        RunFrames(1);
    }
    // What item N's card shows: button label, price text, coin icon, in-use rim.
    struct Card {
        std::string label, price;
        bool coin, rim;
        // Lets one EXPECT_EQ compare all four parts, so a card that is only half updated fails.
        bool operator==(const Card&) const = default;
    };
    static Card CardOf(int itemID) {
        const std::string n = "SkinItem-" + std::to_string(itemID);
        return {Text(n + " Caption"), Text(n + " Price"), Shown(n + " Coin"), Shown(n + " Rim")};
    }
    // Keeps the order of the requests and drops the volumes. The log grows over a test, so clear
    // it before checking the sound of a later press.
    static std::vector<int> Sounds() {
        std::vector<int> ids;
        for (const auto& [id, vol] : SfxPlayer::requestLog) ids.push_back(id);
        return ids;
    }
    // Matches the whole line at any level, among the lines logged since the last clear.
    static bool Logged(const std::string& line) {
        for (const auto& l : Engine::Log::Lines())
            if (l.text == line) return true;
        return false;
    }
    // Looked up afresh on each call, so it finds the snake of the current scene even after a
    // reload.
    static DemoSnake& Preview() { return *Find("DemoSnake")->GetComponent<DemoSnake>(); }
    static Engine::Sprite PreviewHead() { return Preview().headShape->sprite; }
};

// What an owned skin's card shows where the price would be, colour markup included, since the
// helpers read the raw text.
const std::string kPurchased = "<color=cyan>Purchased</color>";

TEST_F(ShopTest, AFreshStoreSeedsOnceAndShowsThePricedSkinZeroAsBuyAndTheFreeOneAsUse) {
    Open();
    // Ownership is judged before selection: skin 0 is the selected one, but without a purchase it
    // offers Buy at 500 and shows no rim.
    EXPECT_EQ(CardOf(0), (Card{"Buy", "500", true, false})) << "in use, yet not owned";
    EXPECT_EQ(CardOf(1), (Card{"Use", kPurchased, false, false})) << "free: owned from the start";
    EXPECT_EQ(CardOf(2), (Card{"Buy", "300", true, false}));
    EXPECT_EQ(Text("PlayerCoins"), "0");
    const std::vector<std::pair<const char*, int>> seeded = {{"ShopIsInited", 1},
                                                             {"SelectedTableID", 0},
                                                             {"SelectedBallID", 100},
                                                             {"SelectedCupID", 200}};
    // The fallback of -1 tells a missing key from a stored 0, which matters for SelectedTableID,
    // whose seeded value is 0.
    for (const auto& [key, value] : seeded) EXPECT_EQ(Prefs().GetInt(key, -1), value) << key;
    EXPECT_TRUE(Logged("Shop is inited successfuly!"));

    // choosing the free skin stores the choice only, and says so with a click
    Press(1);
    EXPECT_EQ(CardOf(1), (Card{"In Use", kPurchased, false, true}));
    EXPECT_EQ(CardOf(0), (Card{"Buy", "500", true, false}));
    EXPECT_EQ(Prefs().GetInt("SelectedSkinID"), 1);
    // Skin 1 counts as owned through its price of 0, so choosing it must leave no purchase key
    // behind.
    EXPECT_FALSE(Prefs().HasKey("Skin_1_IsPurchased"));
    EXPECT_EQ(Sounds(), std::vector<int>{SfxID::kClick});
    EXPECT_TRUE(Logged("Item is Selected: SkinItem-1"));

    // a second visit seeds nothing again
    Prefs().SetInt("SelectedBallID", 7);
    // Without this the seeding line of the first visit would still be found below. The 7 stored
    // above differs from the seed of 100, so a second seeding would show.
    Engine::Log::Clear();
    Open();
    EXPECT_EQ(Prefs().GetInt("SelectedBallID"), 7);
    EXPECT_FALSE(Logged("Shop is inited successfuly!"));
}

// A press on skin 2 (300 coins) while the free skin 1 is in use.
TEST_F(ShopTest, APressOnAnUnownedSkinBuysWhatTheBalanceCoversAndRefusesTheRest) {
    struct Case {
        const char* name;
        int coins;
        bool buys;
        int coinsAfter;
    };
    // 300 and 299 lie on either side of the price, which pins the rule to "at least the price":
    // 300 - 300 leaves 0, 1000 - 300 leaves 700, and a refusal leaves the balance as it was.
    const Case cases[] = {
        {"an equal balance buys and leaves nothing", 300, true, 0},
        {"a larger one keeps the change", 1000, true, 700},
        {"one coin short is refused", 299, false, 299},
        {"an empty purse is refused", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one store, one log and one sound list. Without a reset, the
        // Skin_2_IsPurchased key from the first row would make skin 2 owned in the rows after it.
        ResetAll();
        Engine::SceneManager::Register(kShopScene, BuildShopFixture);
        Prefs().SetInt("PlayerCoins", c.coins);
        Prefs().SetInt("SelectedSkinID", 1);
        Open();
        // Taken while the snake still wears skin 1, to compare with the head after the press.
        const Engine::Sprite before = PreviewHead();
        Press(2);

        // the preview wears the pressed skin either way
        EXPECT_EQ(PreviewHead(), SkinManager::instance->GetHeadSkin(2));
        // Proves that the press changed something; if skins 1 and 2 had the same head sprite, the
        // check above could pass without any change.
        EXPECT_NE(PreviewHead(), before);
        EXPECT_EQ(Prefs().GetInt("PlayerCoins"), c.coinsAfter);
        // The label is checked apart from the store, since a purchase has to update both.
        EXPECT_EQ(Text("PlayerCoins"), std::to_string(c.coinsAfter));
        if (c.buys) {
            EXPECT_EQ(Prefs().GetInt("Skin_2_IsPurchased"), 1);
            EXPECT_EQ(Prefs().GetInt("SelectedSkinID"), 2) << "a bought skin is worn at once";
            EXPECT_EQ(Sounds(), std::vector<int>{SfxID::kPurchase});
            EXPECT_FALSE(Shown("NotEnoughCoinsPanel"));
            // every card shows its new state at once
            EXPECT_EQ(CardOf(2), (Card{"In Use", kPurchased, false, true}));
            EXPECT_EQ(CardOf(1), (Card{"Use", kPurchased, false, false}));
            EXPECT_EQ(CardOf(0), (Card{"Buy", "500", true, false}));
            EXPECT_TRUE(Logged("Item is purchased: SkinItem-2"));
        } else {
            EXPECT_FALSE(Prefs().HasKey("Skin_2_IsPurchased"));
            // The preview now wears skin 2 while the stored choice stays at 1, so trying on a skin
            // the player cannot pay for has no effect on the game.
            EXPECT_EQ(Prefs().GetInt("SelectedSkinID"), 1) << "a look is not a choice";
            EXPECT_EQ(Sounds(), std::vector<int>{SfxID::kPurchaseFailed});
            EXPECT_TRUE(Shown("NotEnoughCoinsPanel"));
            EXPECT_EQ(CardOf(2), (Card{"Buy", "300", true, false}));
            EXPECT_EQ(CardOf(1), (Card{"In Use", kPurchased, false, true}));
            EXPECT_TRUE(Logged("Not enough coin to purchase this item."));
            ShopController::instance->NEC_Close_Btn();
            EXPECT_FALSE(Shown("NotEnoughCoinsPanel"));
        }
        // The line describes the state before the purchase is decided: it holds the starting
        // balance, and both flags read False even in the rows that go on to buy.
        EXPECT_TRUE(Logged(
            "Purchase command received: ItemName: SkinItem-2\r\nItemType: Skin"
            "\r\nItemID: 2\r\nItemPrice: 300\r\nPlayerCoins: " +
            std::to_string(c.coins) + "\r\nItemIsPurchased: False\r\nItemIsSelected: False"));
    }
}

// A Buy the balance does not cover looks unable to buy, and every card re-judges the moment a
// purchase spends coins.
TEST_F(ShopTest, BuyLooksDisabledWhileTheBalanceFallsShortAndEveryCardReJudgesAfterAPurchase) {
    struct Look {
        bool dimmed;  // button in the short-of-coins look, label faded
        bool operator==(const Look&) const = default;
    };
    // Reads a card's look from two places, button image and label, and accepts only a pair that
    // agrees. The short-of-coins colours come from the card itself, so changing them there does
    // not break this test.
    auto lookOf = [](int itemID) {
        const std::string n = "SkinItem-" + std::to_string(itemID);
        const auto* item = Find(n + " Card")->GetComponent<ShopItemController>();
        const auto* image = Find(n)->GetComponent<Engine::UIImage>();
        const auto* label = Find(n + " Caption")->GetComponent<Engine::UIText>();
        const bool dimmed =
            image->color == item->unaffordableColor && label->color == item->unaffordableLabelColor;
        // The button is only required not to have the short-of-coins colour, because its normal
        // colour depends on the card's state; the label has to be white.
        const bool plain =
            image->color != item->unaffordableColor && label->color == Engine::Color::White();
        EXPECT_TRUE(dimmed || plain) << n << ": half dimmed";
        return Look{dimmed};
    };
    Prefs().SetInt("PlayerCoins", 799);  // covers skin 0 (500) and skin 2 (300), not both
    Prefs().SetInt("SelectedSkinID", 1);
    Open();
    EXPECT_EQ(lookOf(0), Look{false});
    EXPECT_EQ(lookOf(2), Look{false});
    EXPECT_EQ(lookOf(1), Look{false}) << "an owned skin's Use is never dimmed";
    Press(2);
    // 799 - 300 = 499, one coin below the 500 of skin 0, so the purchase of one card must change
    // the look of another.
    EXPECT_EQ(Prefs().GetInt("PlayerCoins"), 499);
    EXPECT_EQ(lookOf(0), Look{true}) << "499 coins no longer buy skin 0";
    EXPECT_EQ(lookOf(2), Look{false}) << "in use now";

    // a press on the dimmed Buy still says why, and buys nothing
    SfxPlayer::requestLog.clear();
    Press(0);
    EXPECT_TRUE(Shown("NotEnoughCoinsPanel"));
    EXPECT_EQ(Sounds(), std::vector<int>{SfxID::kPurchaseFailed});
    EXPECT_FALSE(Prefs().HasKey("Skin_0_IsPurchased"));
}

TEST_F(ShopTest, TheSixthCheatClickAddsFiveThousandToTheStoredBalanceAndReopensTheShop) {
    Prefs().SetInt("PlayerCoins", 100);
    Open();
    // the gift adds to what the store holds now, not to the shop's copy
    Prefs().SetInt("PlayerCoins", 250);
    // Stops one click short of the threshold, where neither coins nor a sound may have come yet.
    // The frame after it would bring out a delayed effect.
    for (int i = 0; i < ShopController::kCheatClicksNeeded - 1; ++i)
        ShopController::instance->CheatClick();
    RunFrames(1);
    EXPECT_EQ(Prefs().GetInt("PlayerCoins"), 250);
    EXPECT_TRUE(Sounds().empty());
    // something of this visit that a rebuilt scene would not have
    Engine::Scene::Current().CreateObject("ThisVisit");

    ShopController::instance->CheatClick();
    // 250 + 5000 = 5250; a gift added to the 100 the shop opened with would give 5100. The balance
    // is checked before the next frame, as the gift is stored within the click itself.
    EXPECT_EQ(Prefs().GetInt("PlayerCoins"), 5250);
    EXPECT_EQ(Sounds(), std::vector<int>{SfxID::kBoostStart});
    RunFrames(1);
    // The marker object is gone only after a frame has run, and the label below then shows the new
    // balance because the rebuilt shop read it from the store.
    EXPECT_EQ(Find("ThisVisit"), nullptr) << "the scene was built again";
    EXPECT_EQ(Text("PlayerCoins"), "5250");

    // the rebuilt shop counts from nothing again
    for (int i = 0; i < ShopController::kCheatClicksNeeded - 1; ++i)
        ShopController::instance->CheatClick();
    // The balance has not moved after these clicks, so the count of the last visit was not carried
    // over.
    EXPECT_EQ(Prefs().GetInt("PlayerCoins"), 5250);
    // and its cards, not the last visit's, hear of a purchase
    Press(2);
    EXPECT_EQ(CardOf(2), (Card{"In Use", kPurchased, false, true}));
    // 5250 - 300 = 4950.
    EXPECT_EQ(Text("PlayerCoins"), "4950");
}

TEST_F(ShopTest, ThePreviewSnakeGrowsOneNamedSegmentAFrameAndTrailsItsHead) {
    Prefs().SetInt("SelectedSkinID", 2);
    // Loads without Open, whose extra frame would grow a segment before the count below begins.
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow(kShopScene));
    DemoSnake& demo = Preview();
    // The first segment comes before the first frame, the next at that frame's end, then one
    // at the end of every frame until there are 15.
    for (int frame = 1; frame <= DemoSnake::kPreviewParts + 3; ++frame) {
        RunFrames(1);
        // Frame 1 gives 2 segments and frame 14 gives 15. The loop runs to frame 18, so the last
        // frames show that growth stops at the limit.
        ASSERT_EQ(demo.totalBodyParts, std::min(frame + 1, DemoSnake::kPreviewParts)) << frame;
    }
    EXPECT_EQ(PreviewHead(), SkinManager::instance->GetHeadSkin(2));
    ASSERT_EQ(demo.bodyParts.size(), 15u);
    Engine::GameObject* holder = demo.bodyPartsHolder.Get();
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        Engine::GameObject* part = demo.bodyParts[static_cast<std::size_t>(i)].Get();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->name, "Body-" + std::to_string(i));
        EXPECT_EQ(part->transform.parent(), &holder->transform);
        // Segments stand 0.75 apart behind the head: -0.75 for the first, -11.25 for the last.
        // Depth grows by 0.0001 a segment, so no two share the same z.
        EXPECT_FLOAT_EQ(part->transform.position().x, -0.75f * static_cast<float>(i + 1));
        EXPECT_FLOAT_EQ(part->transform.localPosition.z, 0.0001f * static_cast<float>(i + 1));
        const auto* follow = part->GetComponent<DemoBodypart>();
        EXPECT_EQ(follow->partIndex, i);
        // Segment 0 follows the head and each later one follows the segment before it; the lift at
        // the end of this test travels along these links.
        EXPECT_EQ(follow->target, i == 0 ? demo.headPart : demo.bodyParts[i - 1]);
        EXPECT_EQ(follow->bodyShape->sprite, SkinManager::instance->GetBodySkin(2));
    }

    // a press re-dresses the whole snake
    Press(0);
    EXPECT_EQ(PreviewHead(), SkinManager::instance->GetHeadSkin(0));
    for (const Engine::ObjectRef& ref : demo.bodyParts)
        EXPECT_EQ(ref.Get()->GetComponent<DemoBodypart>()->bodyShape->sprite,
                  SkinManager::instance->GetBodySkin(0));

    // a lift of the head runs down the chain: each segment rises less than the one before
    demo.headPart.Get()->transform.localPosition.y = 1.0f;
    // Six frames for 15 segments: the last one can have risen by then only if the lift passes
    // through more than one segment in a frame.
    RunFrames(6);
    // Starts at the head's height of 1, so the first segment must be below the head and each later
    // one below its neighbour, yet above 0.
    float above = 1.0f;
    for (const Engine::ObjectRef& ref : demo.bodyParts) {
        const Engine::Vec3 p = ref.Get()->transform.position();
        EXPECT_GT(p.y, 0.0f);
        EXPECT_LT(p.y, above);
        above = p.y;
    }
    // Still -11.25, the same x as before the lift.
    EXPECT_FLOAT_EQ(demo.bodyParts.back().Get()->transform.position().x, -0.75f * 15.0f)
        << "only up and down";
}

}  // namespace
}  // namespace Coilrush
