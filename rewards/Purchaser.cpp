/*
 * Turns store purchases into gold or the ads-free flag. A buy request maps a pack to this
 * platform's product id and goes to the store controller; the purchase comes back through
 * ProcessPurchase, which tries to credit it. If the saved state is not loaded or the write fails,
 * the purchase stays in waiting_, the store is told Pending, and Update retries until it can
 * confirm. The controller and extension pointers are static, so they outlast one Purchaser, and
 * buying before OnInitialized has set them only logs.
 */
#include "rewards/Purchaser.h"

#include <cstdint>

#include "core/PlayerData.h"
#include "frontend/PopupManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "rewards/UserGold.h"

using namespace engine::purchasing;
namespace Debug = engine::Debug;

std::string Purchaser::CreditedKey(const std::string& transactionId) { return "Purchase_" + transactionId; }

bool Purchaser::BuyGold_ID6() const {
    const PlayerData* player = PlayerData::GetInstance();
    return player && player->IsAdsFree();
}

void Purchaser::Awake() {
    for (int pack = 0; pack < kPacks; ++pack)
        RegisterOperation("BuyProductId" + std::to_string(pack), [this, pack] { BuyProductId(pack); });
    RegisterOperation("RestorePurchases", [this] { RestorePurchases(); });
}

void Purchaser::Start() {
    if (!m_StoreController || !PurchaseService::initialized()) InitializePurchasing();
}

void Purchaser::OnDestroy() {
    // The destructor calls OnDestroy as well, so this has to bear a second run. While the service
    // stays initialised the static pointers are kept for the next Purchaser.
    PurchaseService::Detach(this);
    // The next controller of the run initialises again.
    if (PurchaseService::initialized()) return;
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
}

void Purchaser::Update() {
    if (!waiting_.empty()) CreditWaiting();
}

// ---- products ----

const std::string& Purchaser::ProductIdOf(int pack) {
    // The result is a reference, so the empty answer for a bad pack has to outlive the call.
    static const std::string none;
    if (pack < 0 || pack >= kPacks) return none;
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: return GoogleproductId[pack];
        case engine::RuntimePlatform::IPhonePlayer: return AppleproductId[pack];
        default: return DesktopproductId[pack];
    }
}

std::optional<int> Purchaser::PackOf(const std::string& productId) {
    // An empty id is refused first, so that it cannot match a table entry that has no id.
    if (productId.empty()) return std::nullopt;
    // All the stores' tables are searched, whatever the platform, and the position is the pack:
    // "pipsquall.desktop.coins62000" is found at index 2, and kCredit[2] is 62000.
    for (const std::string* ids : {GoogleproductId, AppleproductId, DesktopproductId})
        for (int pack = 0; pack < kPacks; ++pack)
            if (ids[pack] == productId) return pack;
    return std::nullopt;
}

ConfigurationBuilder Purchaser::ProductConfiguration() {
    ConfigurationBuilder builder;
    builder.AddProduct(kProductIDConsumable, ProductType::Consumable);
    builder.AddProduct(kProductIDNonConsumable, ProductType::NonConsumable);
    builder.AddProduct(kProductIDSubscription, ProductType::Subscription,
                       {{"AppleAppStore", kProductNameAppleSubscription},
                        {"GooglePlay", kProductNameGooglePlaySubscription}});
    // Every store's ids go into one configuration, and unset ones are left out. The ads-free pack
    // is owned for good, while the gold packs are consumables and can be bought again.
    for (const std::string* ids : {GoogleproductId, AppleproductId, DesktopproductId})
        for (int pack = 0; pack < kPacks; ++pack)
            if (!ids[pack].empty())
                builder.AddProduct(ids[pack], pack == kAdsFreePack ? ProductType::NonConsumable : ProductType::Consumable);
    return builder;
}

void Purchaser::InitializePurchasing() {
    // Both sides are asked, since the static pointers and the service's own state can differ. The
    // outcome arrives through the listener methods.
    if (IsInitialized() && PurchaseService::initialized()) return;
    PurchaseService::Initialize(this, ProductConfiguration());
}

// ---- buying ----

void Purchaser::BuyProductId(int pack) {
    const std::string& id = ProductIdOf(pack);
    if (id.empty()) {
        Debug::Log("BuyProductID FAIL. Pack ", pack, " has no id on this platform.");
        return;
    }
    BuyProductID(id);
}

void Purchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        Debug::Log("BuyProductID FAIL. Not initialized.");
        return;
    }
    const Product* product = m_StoreController->products().WithID(productId);
    if (!product || !product->availableToPurchase) {
        Debug::Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Debug::Log("Purchasing product asychronously: '", product->definition.id, "'");
    // Nothing is credited here; that waits for ProcessPurchase.
    m_StoreController->InitiatePurchase(*product);
}

void Purchaser::RestorePurchases() {
    if (!IsInitialized()) {
        Debug::Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const auto platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::IPhonePlayer) {
        Debug::Log("RestorePurchases started ...");
        return;
    }
    Debug::Log("RestorePurchases FAIL. Not supported on this platform. Current = ",
               platform == engine::RuntimePlatform::Android ? "Android" : "LinuxPlayer");
}

// ---- the listener ----

void Purchaser::OnInitialized(StoreController* controller, ExtensionProvider* extensions) {
    Debug::Log("OnInitialized: PASS");
    m_StoreController = controller;
    m_StoreExtensionProvider = extensions;
}

void Purchaser::OnInitializeFailed(InitializationFailureReason reason) {
    Debug::Log("OnInitializeFailed InitializationFailureReason:", ToString(reason));
}

void Purchaser::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    Debug::Log("OnPurchaseFailed: FAIL. Product: '", product.definition.storeSpecificId,
               "', PurchaseFailureReason: ", ToString(reason));
}

PurchaseProcessingResult Purchaser::ProcessPurchase(const PurchaseEventArgs& args) {
    const Product& product = args.purchasedProduct;
    const std::string& id = product.definition.id;
    // These ids belong to no pack. Without this early answer CreditPurchase would call them
    // Unknown and they would stay Pending.
    if (id == kProductIDConsumable || id == kProductIDNonConsumable || id == kProductIDSubscription) {
        Debug::Log("ProcessPurchase: PASS. Product: '", id, "'");
        return PurchaseProcessingResult::Complete;
    }
    switch (CreditPurchase(product)) {
        case Credit::Done: return PurchaseProcessingResult::Complete;
        case Credit::Unknown:
            // Left owed rather than completed without its credit: a later version may know the product.
            Debug::Log("ProcessPurchase: FAIL. Unrecognized product: '", id, "'");
            return PurchaseProcessingResult::Pending;
        case Credit::Wait: break;
    }
    // A copy is queued for Update. Unknown products are not queued, because the id tables cannot
    // change during the run.
    waiting_.push_back(product);
    return PurchaseProcessingResult::Pending;
}

Purchaser::Credit Purchaser::CreditPurchase(const Product& product) {
    const std::optional<int> pack = PackOf(product.definition.id);
    if (!pack) return Credit::Unknown;
    PlayerData* player = PlayerData::GetInstance();
    // Nothing is changed before this point, so a purchase that has to wait can be tried again from
    // the start.
    if (!player || !player->IsLoaded()) return Credit::Wait;
    const std::string key = CreditedKey(product.transactionID);
    // Finds credits that are already recorded, also those of an earlier try whose write failed:
    // that try left the gold and the key in memory, so the next one comes here and only repeats
    // the save. Without the test for an empty id, purchases lacking one would share a single key
    // and only the first would count.
    if (!product.transactionID.empty() && player->LoadGameInt(key, 0) == 1) {
        Debug::Log("ProcessPurchase : already credited: '", product.definition.id, "' (", product.transactionID, ")");
        // Complete only once the credit is on disk, not just in memory after a failed write.
        return engine::PlayerPrefs::Save() ? Credit::Done : Credit::Wait;
    }
    Debug::Log("ProcessPurchase : PASS. Product: '", product.definition.id, "'");
    {
        // The block ends the batch before the Save below, so the credit and its record go out
        // together.
        PlayerData::Batch batch(*player);
        // The ads-free pack has to be split off first: it is number 6, and kCredit ends at index
        // 5.
        if (*pack == kAdsFreePack) player->SetIsAdsFree(true);
        else player->SetGold(UserGold::SaturatingAdd(player->Gold(), int64_t{kCredit[*pack]}));
        if (!product.transactionID.empty()) player->SaveGameInt(key, 1);
    }
    // A write that failed is kept in memory and tried again; the store keeps owing it until then.
    if (!engine::PlayerPrefs::Save()) return Credit::Wait;
    // The animation plays only for gold that is on disk. A missing host, coin object or animator
    // does not affect the credit.
    if (*pack != kAdsFreePack)
        if (PopupManager* host = PopupManager::Find())
            if (engine::GameObject* coins = host->GetCoin())
                if (auto* animator = coins->GetComponent<engine::Animator>()) animator->SetTrigger("Normal");
    return Credit::Done;
}

void Purchaser::CreditWaiting() {
    PlayerData* player = PlayerData::GetInstance();
    // The store has to be there too, because each finished credit is confirmed through
    // m_StoreController.
    if (!player || !player->IsLoaded() || !IsInitialized()) return;
    // The list is moved out because the loop puts unfinished purchases back into waiting_. The
    // clear makes it surely empty, which a move alone does not promise.
    std::vector<Product> waiting = std::move(waiting_);
    waiting_.clear();
    for (const Product& product : waiting) {
        // The confirmation follows the successful save, so a crash in between leaves the purchase
        // owed but recorded, and the next delivery is completed without a second credit.
        if (CreditPurchase(product) == Credit::Done) m_StoreController->ConfirmPendingPurchase(product);
        else waiting_.push_back(product);
    }
}
