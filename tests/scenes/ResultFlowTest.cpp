#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/AdsManager.h"
#include "core/PlayerData.h"
#include "frontend/CongratulationClearPopup.h"
#include "frontend/ContinuePopups.h"
#include "frontend/InStageNotices.h"
#include "frontend/MissionClearPopup.h"
#include "frontend/MissionFailPopup.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/services/Advertising.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "rewards/StarChest.h"
#include "scenes/PopupScene.h"
#include "scenes/RewardTemplates.h"
#include "scenes/WayInFixture.h"
#include "support/BoardFixture.h"

namespace {

using wayin::ColdStart;
using wayin::TopPopup;

// The player's turn: the match waits for a swap and nothing covers the board.
bool PlayersTurn() {
    LogicManager* logic = LogicManager::GetInstance();
    BlockManager* blocks = BlockManager::GetInstance();
    PopupManager* host = PopupManager::Find();
    return logic && blocks && host && logic->GetStateName() == "WAITUSERINPUT" && blocks->SwapOkay() &&
           host->PopupCount() == 0;
}

// Drags the block the hint names onto its neighbour, as a finger does.
bool DragTheHintMove(engine::Harness& harness) {
    const std::optional<HintInfo> hint = BlockManager::GetInstance()->HintCheck();
    if (!hint || !hint->moveBlock || !hint->moveBlock->Tile()) return false;
    GameTile* from = hint->moveBlock->Tile();
    GameTile* to = TileManager::GetInstance()->GetTileOrNull(from->Matrix() + DirectionStep(hint->moveBlockDirection));
    if (!to) return false;
    harness.PressAt(from->transform()->position());
    harness.DragTo(to->transform()->position(), 3);
    harness.Release();
    // The blocks are on their way: a second drag now would take them back.
    return harness.RunUntil([] { return !PlayersTurn(); }, 30);
}

// Plays hint moves at every turn until `done`; false when it does not come within the frames.
template <class Done>
bool PlayUntil(engine::Harness& harness, Done done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        if (PlayersTurn() && !DragTheHintMove(harness)) return false;
        harness.Step();
    }
    return done();
}

// A tap on an element, in its middle or at a height through it (0 its bottom, 1 its top).
void Tap(engine::Harness& harness, const engine::Transform* element, float height = 0.5f) {
    ASSERT_NE(element, nullptr);
    const auto corners = engine::ui::RectOf(element)->GetWorldCorners();
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, corners[0].y + (corners[2].y - corners[0].y) * height};
    harness.PressAtScreen(middle);
    harness.ReleaseAtScreen(middle);
}

int LitStars(const MissionClearPopup& result) {
    int lit = 0;
    for (int i = 0; i < 3; ++i)
        if (const engine::Transform* star = result.starAnimator->transform()->Find("Star" + std::to_string(i) + "/Lit"))
            lit += star->gameObject()->activeSelf();
    return lit;
}

}  // namespace

// A stage entered from the map and won by the player's own drags: the ceremony, the result with its stars,
// score and first-clear gold, all of it in the saved file, the top banner gone, and back on the map the
// stage shows its stars.
TEST(ResultFlowTest, AStageWonByDragsEndsInTheResultItsSavedProgressAndTheMap) {
    constexpr int kStage = 10;
    ColdStart run;
    engine::PlayerPrefs::SetKeys(PlayerData::IntegrityKeys());
    engine::PlayerPrefs::SetInt("PresentLevel", kStage - 1);
    engine::Random::InitState(7);
    run.Start();
    ASSERT_TRUE(run.RunToMap());
    ASSERT_TRUE(run.harness.RunUntil([] { return engine::GameObject::Find("Play") != nullptr; }, 120));
    run.harness.Step(60);
    run.Tap(engine::GameObject::Find("Play")->transform());
    auto mapFree = [] { return !LoadingImageManager::_isGameStart && PopupManager::Find()->PopupCount() == 0; };
    ASSERT_TRUE(run.harness.RunUntil(mapFree, 900));
    const int goldBefore = PlayerData::GetInstance()->Gold();

    run.Tap(wayin::MapButton(kStage));
    ASSERT_TRUE(run.harness.RunUntil([] { return ColdStart::On("GameScene"); }, 300));
    auto guide = [] { return TopPopup<PopupMissionGuid>(); };
    ASSERT_TRUE(run.harness.RunUntil([&] { return guide() != nullptr; }, 300)) << "no mission guide after the tip screen";
    EXPECT_TRUE(AdsManager::GetInstance()->isBannerWanted()) << "the top banner shows in a stage";
    // Anywhere on the screen but the panel.
    Tap(run.harness, guide()->transform()->GetChild(0), 0.1f);

    bool ceremony = false;
    auto resultShown = [&] {
        ceremony = ceremony || TopPopup<CongratulationClearPopup>();
        PopupManager* host = PopupManager::Find();
        return host && !host->IsStageClear() && TopPopup<MissionClearPopup>();
    };
    const bool shown = PlayUntil(run.harness, resultShown, 6000);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(ceremony);
    StageManager& stage = *StageManager::GetInstance();
    const int stars = stage.ResultStars();
    ASSERT_TRUE(run.harness.RunUntil([] { return PopupManager::Find()->PopupCount() == 1; }, 300)) << "the ceremony stays";

    MissionClearPopup& result = *TopPopup<MissionClearPopup>();
    run.harness.Step(120);
    EXPECT_EQ(LitStars(result), stars);
    EXPECT_EQ(result.starAnimator->GetCurrentStateInfo().name, "Shown");
    EXPECT_EQ(result.StageText->text, std::to_string(kStage));
    EXPECT_EQ(result.ScoreText->text, std::to_string(stage.PreScore));
    EXPECT_EQ(result.rewardText->text, "+20");
    EXPECT_FALSE(AdsManager::GetInstance()->isBannerWanted()) << "the result hides the top banner";

    engine::PlayerPrefs::Reload();  // what the file holds, not what is in memory
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Star_Level" + std::to_string(kStage)), stars);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PresentLevel"), kStage);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Gold"), goldBefore + 20);

    Tap(run.harness, result.transform()->Find("Panel/Buttons/Map"));
    ASSERT_TRUE(run.harness.RunUntil([] { return ColdStart::On("MainScene"); }, 300));
    ASSERT_TRUE(run.harness.RunUntil([] { return wayin::TipScreen() == nullptr; }, 300));
    const bool listed = run.harness.RunUntil([] { return wayin::MapButton(kStage) != nullptr; }, 120);
    ASSERT_TRUE(listed);
    EXPECT_EQ(wayin::MapButton(kStage)->_childStars->sprite->name, "Map_Stars_" + std::to_string(stars));
}

namespace {

// A small stage that refills from the top row with four colours, and its one mission of plain blocks.
StageMapData SmallStage(int count, EColor colour, int moves) {
    StageMapData d = boardtest::StageDrawing({"SSSSS", ".....", ".....", ".....", "....."})
                         .Spawn(boardtest::PlainSpawn({EColor::RED, EColor::GREEN, EColor::BLUE, EColor::YELLOW}))
                         .Missions({stagedata::PackKind(count, EID::NORMAL, colour)})
                         .Build(20);
    d.moveCount = moves;
    return d;
}

// A mission that cannot be done (no purple ever falls) in one move.
StageMapData Hopeless() { return SmallStage(50, EColor::PURPLE, 1); }

// The stage scene makes the run-long popup list from the templates registered by then.
struct PopupTemplates {
    PopupTemplates() {
        scenes::RegisterPopupTemplates();
        scenes::RegisterRewardTemplates();  // the shop
    }
};

struct LostStage {
    LostStage() {
        engine::PlayerPrefs::DeleteAll();
        player = engine::GameObject::Create("Saved")->AddComponent<PlayerData>();
        player->LoadData();
        engine::Random::InitState(11);
        w.Play(Hopeless());
        w.Step();
    }
    BuyToRemainMovePopup* OutOfMoves() {
        BuyToRemainMovePopup* offer = nullptr;
        PlayUntil(w.harness, [&] { return (offer = TopPopup<BuyToRemainMovePopup>()) != nullptr; }, 3000);
        w.Step(30);  // opened
        return offer;
    }
    std::vector<bool> Help(const BuyToRemainMovePopup& offer) const {
        std::vector<bool> shown;
        for (const auto& item : offer._itemList) shown.push_back(item->activeSelf());
        return shown;
    }
    int OnBoard(EID id) const {
        int n = 0;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                if (GameBlock* b = w.Normal({x, y}); b && b->ID() == id) ++n;
        return n;
    }
    PopupTemplates templates;
    boardtest::BoardWorld w;
    PlayerData* player = nullptr;
};

}  // namespace

// Out of moves three times: each offer costs more and adds more help, the continue bought for gold grants
// its moves through the add-moves notice, the one the gold cannot pay asks for the shop, and declining it
// shows the fail popup.
TEST(ResultFlowTest, ALostStageGoesThroughTheContinueOffersToTheFailPopup) {
    LostStage s;
    s.player->SetGold(1300);
    StageManager& stage = *StageManager::GetInstance();

    struct Offer {
        const char* price;
        std::vector<bool> help;
        int goldAfter;
        EID extra;
    };
    for (const Offer& o : {Offer{"500", {true, false, false}, 800, EID::NONE}, Offer{"700", {true, true, false}, 100, EID::RHOMBUS}}) {
        BuyToRemainMovePopup* offer = s.OutOfMoves();
        ASSERT_NE(offer, nullptr) << o.price;
        EXPECT_EQ(offer->_payGold->text, o.price);
        EXPECT_EQ(s.Help(*offer), o.help) << o.price;
        EXPECT_EQ(stage.PreMoveCount, 0);
        Tap(s.w.harness, offer->transform()->Find("Panel/Continue"));
        ASSERT_TRUE(s.w.harness.RunUntil(PlayersTurn, 600)) << "no play after buying at " << o.price;
        EXPECT_EQ(s.player->Gold(), o.goldAfter);
        EXPECT_EQ(stage.PreMoveCount, 5) << "the add-moves notice grants five moves";
        if (o.extra != EID::NONE) {
            EXPECT_EQ(s.OnBoard(o.extra), 1);
        }
    }

    BuyToRemainMovePopup* offer = s.OutOfMoves();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->_payGold->text, "900");
    EXPECT_EQ(s.Help(*offer), (std::vector<bool>{true, true, true}));
    Tap(s.w.harness, offer->transform()->Find("Panel/Continue"));
    s.w.Step(30);
    PopupManager& host = *PopupManager::Find();
    EXPECT_TRUE(host.IsOpen("Popup_Shop_Play")) << "too little gold: the shop";
    EXPECT_TRUE(host.IsOpen("Popup_BuyToRemainMove")) << "the offer stays open beneath it";
    EXPECT_EQ(s.player->Gold(), 100) << "nothing is taken";
    EXPECT_EQ(stage.PreMoveCount, 0);
    host.OnBackKey();  // the shop closes
    ASSERT_TRUE(s.w.harness.RunUntil([&] { return !host.IsOpen("Popup_Shop_Play"); }, 120));
    ASSERT_EQ(TopPopup<BuyToRemainMovePopup>(), offer);

    Tap(s.w.harness, offer->transform()->Find("Panel/Close"));
    ASSERT_TRUE(s.w.harness.RunUntil([] { return TopPopup<MissionFailPopup>() != nullptr; }, 120));
    s.w.Step(30);
    EXPECT_EQ(PopupManager::Find()->PopupCount(), 1) << "the offer went, the fail popup alone shows";
    EXPECT_EQ(s.player->Gold(), 100);
}

namespace {

// Three red blocks to clear in plenty of moves: the hint's moves win it.
StageMapData EasyWin() { return SmallStage(3, EColor::RED, 20); }

struct SavedStage {
    explicit SavedStage(int chestStars, const StageMapData& stage) {
        engine::PlayerPrefs::DeleteAll();
        engine::ads::AdService::Reset();
        engine::ads::AdSettings fast;
        fast.latency = 0;
        fast.videoSeconds = 0.2f;
        engine::ads::AdService::SetSettings(fast);
        engine::GameObject* kept = engine::GameObject::Create("Saved");
        player = kept->AddComponent<PlayerData>();
        ads = kept->AddComponent<AdsManager>();
        player->LoadData();
        player->SaveGameInt(starchest::kStarKey, chestStars);
        ads->InitAds();
        engine::Random::InitState(11);
        w.Play(stage);
        w.Step();
    }
    ~SavedStage() { engine::ads::AdService::Reset(); }
    PopupTemplates templates;
    boardtest::BoardWorld w;
    PlayerData* player = nullptr;
    AdsManager* ads = nullptr;
};

}  // namespace

// A win that fills the star gauge offers the star chest once: the stars it took leave the gauge (the rest
// stays saved), the offer is stored, and the result waits beneath the chest without offering another.
TEST(ResultFlowTest, AWinThatFillsTheStarGaugeOffersTheChestOnce) {
    constexpr int kNeed = 10;
    SavedStage s(kNeed - 1, EasyWin());
    std::set<const StarChestPopup*> offered;
    auto watch = [&] {
        for (const StarChestPopup* chest : engine::FindObjectsOfType<StarChestPopup>()) offered.insert(chest);
        return !offered.empty();
    };
    ASSERT_TRUE(PlayUntil(s.w.harness, [&] { return TopPopup<MissionClearPopup>() != nullptr; }, 6000));
    const int stars = StageManager::GetInstance()->ResultStars();
    ASSERT_GE(stars, 1);
    ASSERT_TRUE(s.w.harness.RunUntil(watch, 600)) << "no chest offered";
    for (int frame = 0; frame < 240; ++frame) {
        s.w.Step();
        watch();
    }
    EXPECT_EQ(offered.size(), 1u);
    EXPECT_EQ(PopupManager::Find()->TopPopup()->GetComponent<StarChestPopup>(), *offered.begin());
    EXPECT_EQ(starchest::Offers(*s.player), 1);
    const StarChestStatus* gauge = engine::FindObjectsOfType<StarChestStatus>().front();
    EXPECT_EQ(gauge->StarText->text, std::to_string(stars - 1) + " / " + std::to_string(kNeed));
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(starchest::kStarKey), stars - 1);
}

// A win that leaves the gauge short offers no chest, frees the result and keeps the stars for the next.
TEST(ResultFlowTest, AWinThatLeavesTheGaugeShortOffersNoChest) {
    SavedStage s(0, EasyWin());
    ASSERT_TRUE(PlayUntil(s.w.harness, [&] { return TopPopup<MissionClearPopup>() != nullptr; }, 6000));
    s.w.Step(240);
    EXPECT_TRUE(engine::FindObjectsOfType<StarChestPopup>().empty());
    EXPECT_EQ(starchest::Offers(*s.player), 0);
    EXPECT_FALSE(PopupManager::Find()->IsStageClear()) << "the touch lock is freed";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(starchest::kStarKey), StageManager::GetInstance()->ResultStars());
}

// The advert button on the continue offer: a watched video pays its gold once, and the button is gone.
TEST(ResultFlowTest, TheContinueOffersAdvertButtonPaysOnce) {
    SavedStage s(0, Hopeless());
    ASSERT_TRUE(s.w.harness.RunUntil([&] { return s.ads->IsRewardVideoLoaded(); }, 600));
    BuyToRemainMovePopup* offer = nullptr;
    ASSERT_TRUE(PlayUntil(s.w.harness, [&] { return (offer = TopPopup<BuyToRemainMovePopup>()) != nullptr; }, 3000));
    s.w.Step(30);
    engine::Transform* button = offer->transform()->Find("Panel/RewardAds");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject()->activeInHierarchy());
    const int gold = s.player->Gold();
    Tap(s.w.harness, button);
    for (int i = 0; i < 3000 && s.player->Gold() == gold; ++i) {
        s.w.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(s.player->Gold(), gold + 100);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    Tap(s.w.harness, button);
    s.w.Step(60);
    EXPECT_EQ(s.player->Gold(), gold + 100);
    EXPECT_TRUE(PopupManager::Find()->IsOpen("Popup_BuyToRemainMove")) << "the offer stays open";
}
