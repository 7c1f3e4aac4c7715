#pragma once
// The purchase controller: registers the shop's products with the purchase service once a run, starts
// purchases and credits them. A purchase is credited at most once across a quit or a crash: its transaction
// id and its credit reach the saved state in one write before the store hears it is complete, and a
// transaction already in the saved state is completed again without a second credit.
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/services/Purchasing.h"

class Purchaser : public Singleton<Purchaser>, public engine::purchasing::StoreListener {
public:
    static inline engine::purchasing::StoreController* m_StoreController = nullptr;
    static inline engine::purchasing::ExtensionProvider* m_StoreExtensionProvider = nullptr;

    static inline const std::string kProductIDConsumable = "consumable";
    static inline const std::string kProductIDNonConsumable = "nonconsumable";
    static inline const std::string kProductIDSubscription = "subscription";
    static inline const std::string kProductNameAppleSubscription = "com.lumenhart.pipsquall.subscription.apple";
    static inline const std::string kProductNameGooglePlaySubscription = "com.lumenhart.pipsquall.subscription.google";

    static constexpr int kPacks = 7;
    static constexpr int kAdsFreePack = 6;
    // The packs' ids on each store (configuration values; the other mobile store's are unset here).
    static inline const std::string GoogleproductId[kPacks] = {
        "com.lumenhart.pipsquall.420000coin", "com.lumenhart.pipsquall.140000coin",
        "com.lumenhart.pipsquall.60000coin",  "com.lumenhart.pipsquall.27000coin",
        "com.lumenhart.pipsquall.11000coin",  "com.lumenhart.pipsquall.2000coin",
        "com.lumenhart.pipsquall.adfree"};
    static inline const std::string AppleproductId[kPacks] = {};
    static inline const std::string DesktopproductId[kPacks] = {
        "pipsquall.desktop.coins430000", "pipsquall.desktop.coins150000", "pipsquall.desktop.coins62000",
        "pipsquall.desktop.coins26000",  "pipsquall.desktop.coins10000",  "pipsquall.desktop.coins2000",
        "pipsquall.desktop.adfree"};

    // The gold of packs 0 to 5 and the texts the shop shows for them.
    static constexpr int kCredit[6] = {430000, 150000, 62000, 26000, 10000, 2000};
    static inline const char* const kAmountText[6] = {"430,000", "150,000", "62,000", "26,000", "10,000", "2,000"};
    static inline const char* const kBonusText[5] = {"200,000", "50,000", "10,000", "6,000", "1,000"};
    // The saved-state key that records a credited transaction.
    static std::string CreditedKey(const std::string& transactionId);

    int BuyGold_ID0() const { return kCredit[0]; }
    int BuyGold_ID5() const { return kCredit[5]; }
    bool BuyGold_ID6() const;

    ~Purchaser() override { OnDestroy(); }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static bool IsInitialized() { return m_StoreController && m_StoreExtensionProvider; }
    void InitializePurchasing();
    // The product configuration the service is initialised with.
    static engine::purchasing::ConfigurationBuilder ProductConfiguration();

    // The pack's id on the store of this platform.
    static const std::string& ProductIdOf(int pack);
    // The pack a product id names (any store's id), or nothing.
    static std::optional<int> PackOf(const std::string& productId);

    void BuyProductId(int pack);
    void BuyProductId0() { BuyProductId(0); }
    void BuyProductId1() { BuyProductId(1); }
    void BuyProductId2() { BuyProductId(2); }
    void BuyProductId3() { BuyProductId(3); }
    void BuyProductId4() { BuyProductId(4); }
    void BuyProductId5() { BuyProductId(5); }
    void BuyProductId6() { BuyProductId(6); }
    void BuyConsumable() { BuyProductID(kProductIDConsumable); }
    void BuyNonConsumable() { BuyProductID(kProductIDNonConsumable); }
    void BuySubscription() { BuyProductID(kProductIDSubscription); }
    void BuyProductID(const std::string& productId);
    void RestorePurchases();

    // ---- the purchase service's listener ----
    void OnInitializeFailed(engine::purchasing::InitializationFailureReason reason) override;
    engine::purchasing::PurchaseProcessingResult ProcessPurchase(const engine::purchasing::PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const engine::purchasing::Product& product,
                          engine::purchasing::PurchaseFailureReason reason) override;
    void OnInitialized(engine::purchasing::StoreController* controller,
                       engine::purchasing::ExtensionProvider* extensions) override;

private:
    enum class Credit { Done, Wait, Unknown };
    // Credits one purchase in one save; Wait while the saved state is not there yet or the write failed.
    Credit CreditPurchase(const engine::purchasing::Product& product);
    void CreditWaiting();

    // Purchases that arrived before the saved state could take them, credited once it can.
    std::vector<engine::purchasing::Product> waiting_;
};
