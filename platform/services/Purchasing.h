#pragma once
// An in-app purchase service, simulated on the desktop. The app registers its products once and gives a
// listener; every answer arrives later, on the game thread:
//   - initialisation answers on the next frame;
//   - a purchase is answered with success, failure or cancel, by the player in a small dialog or, where no
//     one can be asked (headless runs, tests), by the configured answer after a short delay;
//   - a successful purchase is recorded as owed before the listener hears of it, and stays owed until the
//     listener reports it complete; what a run still owes is delivered again when the next run initialises.
// One purchase per product may be outstanding at a time. The store's record lives in the data folder.
#include <string>
#include <vector>

namespace engine::purchasing {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class PurchaseProcessingResult { Complete, Pending };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

// A product's id in the app and its id on each store that names it otherwise.
struct StoreId {
    std::string store;  // e.g. "GooglePlay", "AppleAppStore"
    std::string id;
};

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = true;
    std::string transactionID;  // set on a product handed to ProcessPurchase
};

struct PurchaseEventArgs {
    Product purchasedProduct;
};

// The products an app registers at initialisation.
class ConfigurationBuilder {
public:
    ConfigurationBuilder& AddProduct(const std::string& id, ProductType type);
    ConfigurationBuilder& AddProduct(const std::string& id, ProductType type, const std::vector<StoreId>& storeIds);
    const std::vector<ProductDefinition>& products() const { return products_; }

private:
    std::vector<ProductDefinition> products_;
};

class ProductCollection {
public:
    // The registered product with that id, or null.
    const Product* WithID(const std::string& id) const;
    const std::vector<Product>& all() const { return all_; }

private:
    friend class PurchaseService;
    std::vector<Product> all_;
};

class StoreController {
public:
    virtual ~StoreController() = default;
    virtual const ProductCollection& products() const = 0;
    // Starts a purchase; the answer comes later through the listener.
    virtual void InitiatePurchase(const Product& product) = 0;
    // Reports a purchase the listener left pending as complete: the store stops owing it.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// Store-specific extras; the desktop store has none.
class ExtensionProvider {
public:
    virtual ~ExtensionProvider() = default;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // Complete: the store stops owing the purchase. Pending: it stays owed (delivered again next run, or
    // until ConfirmPendingPurchase).
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(StoreController* controller, ExtensionProvider* extensions) = 0;
};

// How the simulated store answers.
enum class PurchaseAnswer { Ask, Success, Fail, Cancel };

struct PurchaseSettings {
    // Ask shows the dialog in a window; with no window it cancels (and says so in the log).
    PurchaseAnswer answer = PurchaseAnswer::Ask;
    float answerDelay = 0.5f;  // seconds before a configured answer arrives
    bool available = true;     // false: initialisation fails with PurchasingUnavailable
};

// Parses "ask", "success", "fail" or "cancel"; false for anything else.
bool ParsePurchaseAnswer(std::string_view text, PurchaseAnswer& out);

class PurchaseService {
public:
    // Registers the products (the first time only) and answers the listener on the next frame; purchases
    // the store still owes are then delivered again. While a listener is attached a second call is ignored.
    static void Initialize(StoreListener* listener, const ConfigurationBuilder& builder);
    // The listener is going: nothing reaches it any more; what is owed stays owed. False when it was not
    // the service's listener.
    static bool Detach(StoreListener* listener);
    static bool initialized();

    static PurchaseSettings settings();
    static void SetSettings(const PurchaseSettings& settings);

    // The store's record of owed purchases (beside the saved state), and the transaction ids it owes.
    static std::string RecordPath();
    static std::vector<std::string> OwedTransactions();

    // Answers the open dialog as the player would (what its buttons do).
    static bool IsAsking();
    static void Answer(PurchaseAnswer answer);

    // Back to a fresh run: nothing registered, no listener, no answers queued, default settings. The record
    // on disk stays, as a store's would.
    static void Reset();
};

}  // namespace engine::purchasing
