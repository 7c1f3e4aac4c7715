#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "core/PlayerData.h"
#include "frontend/PopupHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/Purchasing.h"
#include "rewards/GetCoinPopup.h"
#include "rewards/Purchaser.h"
#include "scenes/RewardTemplates.h"
#include "support/TempDir.h"

namespace {

using engine::GameObject;
using namespace engine::purchasing;

// One run of the game as far as purchases go: the saved state, the purchase controller and the map's popup
// host with the coin-reward animation, over a data folder that outlives the run.
struct GameRun : popuptest::Host {
    PlayerData* player = nullptr;
    Purchaser* purchaser = nullptr;

    // listenFirst: a listener that stands in front of the controller takes the service before it can.
    explicit GameRun(PurchaseAnswer answer, StoreListener* listenFirst = nullptr, bool load = true, float delay = 0) {
        PurchaseService::Reset();
        PurchaseService::SetSettings({.answer = answer, .answerDelay = delay});
        engine::PlayerPrefs::Reload();
        scenes::RegisterRewardTemplates();
        list->GetCoin = "GetCoin";
        GameObject* kept = GameObject::Create("Don'tDestroy");
        player = kept->AddComponent<PlayerData>();
        if (listenFirst) PurchaseService::Initialize(listenFirst, Purchaser::ProductConfiguration());
        purchaser = kept->AddComponent<Purchaser>();
        harness.Step();
        if (load) player->LoadData();
        harness.Step(2);
    }
    ~GameRun() { PurchaseService::Reset(); }
    int CoinAnimations() const { return int(engine::FindObjectsOfType<GetCoinPopup>().size()); }
    // The gold the next run reads back.
    int StoredGold() {
        engine::PlayerPrefs::Reload();
        return engine::PlayerPrefs::GetInt("Gold", 0);
    }
};

struct DataFolder {
    testing_support::TempDir dir;
    DataFolder() { engine::PlayerPrefs::SetDataDir(dir.path().string()); }
    ~DataFolder() {
        engine::PlayerPrefs::SetDataDir("");
        engine::PlayerPrefs::Reload();
    }
};

}  // namespace

TEST(PurchaseTest, EachAnswerOfTheStoreCreditsOnlyASuccessOnce) {
    struct Case {
        PurchaseAnswer answer;
        int pack, gold, animations;
        bool adsFree;
        const char* log;
    };
    for (const Case& c : {Case{PurchaseAnswer::Success, 0, 430000, 1, false, "ProcessPurchase : PASS"},
                          Case{PurchaseAnswer::Success, 5, 2000, 1, false, "ProcessPurchase : PASS"},
                          Case{PurchaseAnswer::Success, 6, 0, 0, true, "ProcessPurchase : PASS"},
                          Case{PurchaseAnswer::Fail, 0, 0, 0, false, "PurchaseFailureReason: PaymentDeclined"},
                          Case{PurchaseAnswer::Cancel, 0, 0, 0, false, "PurchaseFailureReason: UserCancelled"},
                          Case{PurchaseAnswer::Ask, 0, 430000, 1, false, "ProcessPurchase : PASS"}}) {
        DataFolder data;
        GameRun run(c.answer);
        engine::LogCapture log;
        run.purchaser->BuyProductId(c.pack);
        run.harness.Step(2);
        if (c.answer == PurchaseAnswer::Ask) {
            // Nothing happens until the player answers the dialog.
            EXPECT_TRUE(PurchaseService::IsAsking());
            EXPECT_EQ(run.player->Gold(), 0);
            PurchaseService::Answer(PurchaseAnswer::Success);
            run.harness.Step();
        }
        EXPECT_TRUE(log.Contains(c.log)) << c.pack;
        EXPECT_EQ(run.player->Gold(), c.gold) << c.pack;
        EXPECT_EQ(run.player->IsAdsFree(), c.adsFree) << c.pack;
        EXPECT_EQ(run.CoinAnimations(), c.animations) << c.pack;
        EXPECT_TRUE(PurchaseService::OwedTransactions().empty());
        EXPECT_EQ(run.StoredGold(), c.gold);
    }
}

TEST(PurchaseTest, BuyingIsRefusedBeforeTheServiceIsUpOrWhenItIsNot) {
    DataFolder data;
    {
        PurchaseService::Reset();
        popuptest::Host host;
        auto* purchaser = GameObject::Create("Don'tDestroy")->AddComponent<Purchaser>();
        engine::LogCapture log;
        purchaser->BuyProductId(0);  // started, but the service has not answered yet
        EXPECT_TRUE(log.Contains("BuyProductID FAIL. Not initialized."));
    }
    PurchaseService::Reset();
    PurchaseService::SetSettings({.answer = PurchaseAnswer::Success, .available = false});
    popuptest::Host host;
    engine::LogCapture log;
    auto* purchaser = GameObject::Create("Don'tDestroy")->AddComponent<Purchaser>();
    host.harness.Step(3);
    EXPECT_TRUE(log.Contains("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
    purchaser->BuyProductId(0);
    EXPECT_TRUE(log.Contains("BuyProductID FAIL. Not initialized."));
    PurchaseService::Reset();
}

TEST(PurchaseTest, OnePurchaseOfAProductAtATime) {
    DataFolder data;
    GameRun run(PurchaseAnswer::Success, nullptr, true, 0.5f);
    engine::LogCapture log;
    run.purchaser->BuyProductId(0);
    run.purchaser->BuyProductId(0);
    run.purchaser->BuyProductId(1);  // another product may be bought meanwhile
    run.harness.Step(60);
    EXPECT_EQ(log.Count("ExistingPurchasePending"), 1u);
    EXPECT_EQ(run.player->Gold(), 430000 + 150000);
    run.purchaser->BuyProductId(0);  // answered: the product can be bought again
    run.harness.Step(60);
    EXPECT_EQ(run.player->Gold(), 2 * 430000 + 150000);
}

// A product the store sells but this version does not know stays owed, uncredited, run after run.
TEST(PurchaseTest, AnUnknownProductStaysOwedWithoutCredit) {
    DataFolder data;
    const std::string stranger = "pipsquall.desktop.coins999";
    for (int runs = 0; runs < 2; ++runs) {
        PurchaseService::Reset();
        PurchaseService::SetSettings({.answer = PurchaseAnswer::Success, .answerDelay = 0});
        popuptest::Host host;
        GameObject* kept = GameObject::Create("Don'tDestroy");
        auto* player = kept->AddComponent<PlayerData>();
        player->LoadData();
        auto* purchaser = kept->AddComponent<Purchaser>();
        ConfigurationBuilder config = Purchaser::ProductConfiguration();
        config.AddProduct(stranger, ProductType::Consumable);
        PurchaseService::Initialize(purchaser, config);
        engine::LogCapture log;
        host.harness.Step(2);
        if (runs == 0) {
            purchaser->BuyProductID(stranger);
            host.harness.Step(2);
        }
        EXPECT_TRUE(log.Contains("ProcessPurchase: FAIL. Unrecognized product: '" + stranger + "'")) << runs;
        EXPECT_EQ(PurchaseService::OwedTransactions().size(), 1u) << runs;
        EXPECT_EQ(player->Gold(), 0);
        PurchaseService::Reset();
    }
}

// An owed purchase delivered at start-up, before the saved state is read, waits for it: crediting it earlier
// would write over the stored gold.
TEST(PurchaseTest, ADeliveryBeforeTheSavedStateIsReadWaitsForIt) {
    DataFolder data;
    {
        GameRun run(PurchaseAnswer::Success);
        run.player->SetGold(500);
    }
    testing_support::WriteAll(PurchaseService::RecordPath(),
                              R"({"format":1,"owed":[{"transaction":"t-1","product":")" + Purchaser::DesktopproductId[3] + R"("}]})");
    GameRun run(PurchaseAnswer::Success, nullptr, /*load=*/false);
    EXPECT_EQ(PurchaseService::OwedTransactions().size(), 1u);
    run.player->LoadData();
    run.harness.Step(2);
    EXPECT_EQ(run.player->Gold(), 500 + 26000);
    EXPECT_EQ(run.StoredGold(), 500 + 26000);
    EXPECT_TRUE(PurchaseService::OwedTransactions().empty());
}

namespace {

enum class Crash { BeforeTheStoreAnswers, BeforeTheCreditIsStored, BeforeTheStoreHearsComplete };

// Stands between the store and the controller, and kills the process at one point of a purchase.
struct Killer : StoreListener {
    Crash at;
    explicit Killer(Crash a) : at(a) {}
    static Purchaser& purchaser() { return *Purchaser::GetInstance(); }
    void OnInitializeFailed(InitializationFailureReason r) override { purchaser().OnInitializeFailed(r); }
    void OnInitialized(StoreController* c, ExtensionProvider* e) override { purchaser().OnInitialized(c, e); }
    void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override { purchaser().OnPurchaseFailed(p, r); }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
        if (at == Crash::BeforeTheCreditIsStored) raise(SIGKILL);
        const PurchaseProcessingResult result = purchaser().ProcessPurchase(args);
        if (at == Crash::BeforeTheStoreHearsComplete) raise(SIGKILL);
        return result;
    }
};

// Runs body in a child process, which must die by SIGKILL.
void InChildKilled(const std::function<void()>& body) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        _exit(3);  // the kill never came
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
}

}  // namespace

TEST(PurchaseTest, AKilledPurchaseIsPaidExactlyOnceOnTheNextStarts) {
    struct Case {
        Crash at;
        int gold;  // after the next start; a purchase the store never answered was never paid for
    };
    for (const Case& c : {Case{Crash::BeforeTheStoreAnswers, 0}, Case{Crash::BeforeTheCreditIsStored, 430000},
                          Case{Crash::BeforeTheStoreHearsComplete, 430000}}) {
        DataFolder data;
        InChildKilled([&] {
            Killer killer(c.at);
            const bool slow = c.at == Crash::BeforeTheStoreAnswers;
            GameRun run(PurchaseAnswer::Success, &killer, true, slow ? 30.f : 0.f);
            run.harness.Step(2);
            run.purchaser->BuyProductId(0);
            run.harness.Step(10);
            if (slow) raise(SIGKILL);
        });
        const std::string what = "crash " + std::to_string(int(c.at));
        // What the crash left: the store owes every answered purchase; only the last crash had stored its credit.
        PurchaseService::Reset();
        EXPECT_EQ(PurchaseService::OwedTransactions().size(), c.at == Crash::BeforeTheStoreAnswers ? 0u : 1u) << what;
        engine::PlayerPrefs::Reload();
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Gold", 0), c.at == Crash::BeforeTheStoreHearsComplete ? 430000 : 0) << what;
        // Two more starts: the first settles what the store owes, the second finds nothing left.
        for (int start = 0; start < 2; ++start) {
            GameRun run(PurchaseAnswer::Success);
            EXPECT_EQ(run.player->Gold(), c.gold) << what << ", start " << start;
            EXPECT_EQ(run.StoredGold(), c.gold) << what;
            EXPECT_TRUE(PurchaseService::OwedTransactions().empty()) << what;
            EXPECT_EQ(run.CoinAnimations(), start == 0 && c.at == Crash::BeforeTheCreditIsStored ? 1 : 0) << what;
        }
        // The product a crash left unanswered can be bought again.
        GameRun run(PurchaseAnswer::Success);
        run.purchaser->BuyProductId(0);
        run.harness.Step(2);
        EXPECT_EQ(run.player->Gold(), c.gold + 430000) << what;
    }
}

// A credit the disk would not take stays owed by the store, and is completed once it is stored.
TEST(PurchaseTest, ACreditThatCannotBeStoredStaysOwedUntilItIs) {
    DataFolder data;
    GameRun run(PurchaseAnswer::Success);
    for (int k = 0; k < 12; ++k) run.player->SaveGameInt("Filler" + std::to_string(k), k);  // a file past the cap
    {
        testing_support::FileSizeLimit cap(1024);  // the store's short record fits, the saved state does not
        run.purchaser->BuyProductId(0);
        run.harness.Step(3);
        EXPECT_EQ(PurchaseService::OwedTransactions().size(), 1u);
    }
    run.harness.Step(2);
    EXPECT_TRUE(PurchaseService::OwedTransactions().empty());
    EXPECT_EQ(run.player->Gold(), 430000);
    EXPECT_EQ(run.StoredGold(), 430000);
}
