/*
 * Simulates a store whose state is one State object plus a JSON record of owed purchases on disk.
 * InitiatePurchase only queues; PurchaseDialogEvents::Step, run once a frame, answers
 * initialisation, then queued failures, then purchases whose delay has run out. Purchases set to
 * Ask wait for PurchaseService::Answer instead. Both routes end in the free function Answer, which
 * writes a success to the record before Deliver hands it to the listener. Nothing is locked, so
 * callers must stay on the game thread.
 */
#include "platform/services/Purchasing.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <unistd.h>
#include <utility>

#include "platform/core/Log.h"
#include "platform/services/Json.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/PurchaseDialog.h"
#include "platform/services/SafeFile.h"

namespace engine::purchasing {

// There is no default label, so a compiler can warn about an enumerator left out here; a value
// outside the enum falls through to the last return.
const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

// The match is exact and case-sensitive: "ask" parses, "Ask" does not. On false, out keeps the
// value it had.
bool ParsePurchaseAnswer(std::string_view text, PurchaseAnswer& out) {
    static constexpr std::pair<std::string_view, PurchaseAnswer> kNames[] = {
        {"ask", PurchaseAnswer::Ask}, {"success", PurchaseAnswer::Success},
        {"fail", PurchaseAnswer::Fail}, {"cancel", PurchaseAnswer::Cancel}};
    for (const auto& [name, answer] : kNames)
        if (text == name) {
            out = answer;
            return true;
        }
    return false;
}

ConfigurationBuilder& ConfigurationBuilder::AddProduct(const std::string& id, ProductType type) {
    return AddProduct(id, type, {});
}

// Adding an id again replaces the earlier definition in its old position, so ids stay unique in
// the list. A non-empty "Desktop" entry overrides the store id: "gems" with {"Desktop", "gems_pc"}
// is kept as id "gems" and storeSpecificId "gems_pc".
ConfigurationBuilder& ConfigurationBuilder::AddProduct(const std::string& id, ProductType type,
                                                       const std::vector<StoreId>& storeIds) {
    if (id.empty()) {
        Debug::LogWarning("purchasing: a product without an id is not registered");
        return *this;
    }
    // The desktop store knows a product by its own id; the mobile stores' ids are kept for the record.
    ProductDefinition definition{id, id, type};
    for (const StoreId& s : storeIds)
        if (s.store == "Desktop" && !s.id.empty()) definition.storeSpecificId = s.id;
    for (ProductDefinition& known : products_)
        if (known.id == id) {
            known = definition;
            return *this;
        }
    products_.push_back(std::move(definition));
    return *this;
}

// The pointer leads into the vector, so it holds only until the collection changes, which happens
// in the first Initialize and in Reset.
const Product* ProductCollection::WithID(const std::string& id) const {
    for (const Product& p : all_)
        if (p.definition.id == id) return &p;
    return nullptr;
}

namespace {

namespace fs = std::filesystem;

constexpr const char* kRecordName = "store-purchases.json";
constexpr int kRecordFormat = 1;

// One purchase that succeeded but that the listener has not yet reported complete. The transaction
// identifies it; the product decides whether it can be delivered and blocks a second purchase
// meanwhile.
struct Owed {
    std::string transaction, product;
};

// A purchase the store has not answered yet.
struct Asked {
    std::string product;
    PurchaseAnswer answer = PurchaseAnswer::Ask;  // Ask: the dialog answers
    // Seconds left before a configured answer is given; Step counts it down and leaves it alone
    // while answer is Ask.
    float due = 0;
};

// An answer on its way to the listener.
struct Failure {
    std::string product;
    PurchaseFailureReason reason;
};

// Holds no data of its own; its methods work on state(). It implements both interfaces, so
// OnInitialized receives the same object twice.
class DesktopStore final : public StoreController, public ExtensionProvider {
public:
    const ProductCollection& products() const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;
};

struct State {
    PurchaseSettings settings;
    // Stays true through Detach, so a later listener gets the products of the first Initialize and
    // its own builder's list is not used. Reset clears it.
    bool registered = false;
    ProductCollection products;
    StoreListener* listener = nullptr;
    bool answerInit = false;   // the listener hears of the initialisation on the next step
    bool initialized = false;  // the listener holds the controller
    std::vector<Asked> asked;
    std::vector<Failure> failures;
    // Mirrors the record on disk once ReadRecord has run. Changes to it are followed by
    // WriteRecord, which saves the whole list.
    std::vector<Owed> owed;
    bool recordRead = false;
    std::mt19937_64 ids{std::random_device{}() ^ uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())};
    DesktopStore store;
};

State& state() {
    static State s;
    return s;
}

fs::path RecordFile() { return fs::path(PlayerPrefs::DataDir()) / kRecordName; }

// Loads the owed purchases at most once until Reset. A missing file simply means nothing is owed.
void ReadRecord() {
    State& s = state();
    if (s.recordRead) return;
    // Set before the file is opened, so a missing or unreadable record also counts as read and is
    // not tried again on each call.
    s.recordRead = true;
    s.owed.clear();
    const fs::path path = RecordFile();
    auto text = SafeFile::Read(path);
    if (!text) return;
    // With exceptions turned off, bad JSON comes back as a discarded value, which the test below
    // catches.
    auto j = json::Json::parse(*text, nullptr, false);
    auto owed = j.is_object() ? j.find("owed") : j.end();
    // The object test must come before value(), which throws on anything but an object.
    if (j.is_discarded() || !j.is_object() || j.value("format", 0) != kRecordFormat || owed == j.end() ||
        !owed->is_array()) {
        // Kept aside rather than overwritten: what it owes may still be read by hand.
        std::error_code ec;
        // "store-purchases.json" becomes "store-purchases.unreadable.json", which frees the usual
        // name for the next WriteRecord.
        fs::rename(path, fs::path(path).replace_extension(".unreadable.json"), ec);
        Debug::LogWarning("purchasing: the store's record ", path.string(), " is unreadable and was set aside");
        return;
    }
    for (const auto& e : *owed) {
        // Presence is tested before the const operator[] is used, because that operator must not
        // be given a missing key. One bad entry costs only itself; the others are still loaded.
        if (!e.is_object() || !e.contains("transaction") || !e.contains("product") || !e["transaction"].is_string() ||
            !e["product"].is_string()) {
            Debug::LogWarning("purchasing: a malformed entry of the store's record is skipped");
            continue;
        }
        s.owed.push_back({e["transaction"].get<std::string>(), e["product"].get<std::string>()});
    }
}

bool WriteRecord() {
    json::Json owed = json::Json::array();
    for (const Owed& o : state().owed) owed.push_back({{"transaction", o.transaction}, {"product", o.product}});
    const json::Json j{{"format", kRecordFormat}, {"owed", owed}};
    std::error_code ec;
    // The error code is not looked at here: if the folder could not be made, Replace fails as well
    // and reports why.
    fs::create_directories(RecordFile().parent_path(), ec);
    std::string error;
    if (SafeFile::Replace(RecordFile(), j.dump(1), error)) return true;
    Debug::LogError("purchasing: the store's record could not be written (", error, ")");
    return false;
}

// Unique across runs and processes: the wall clock in nanoseconds, the process and a random part.
std::string NewTransactionId() {
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Writes base-36 digits with the lowest first and a fixed length, so 37 in three digits gives
    // "110". Thirteen digits are enough for any 64-bit number; eight keep only the low part of the
    // mixed value.
    auto append = [](std::string& out, uint64_t n, int digits) {
        for (int i = 0; i < digits; ++i, n /= 36) out.push_back(kDigits[n % 36]);
    };
    std::string id = "desktop-";
    append(id, uint64_t(std::chrono::system_clock::now().time_since_epoch().count()), 13);
    id.push_back('-');
    append(id, uint64_t(getpid()) ^ state().ids(), 8);
    return id;
}

// A purchase left Pending blocks another of the same product until it is confirmed, in later runs
// too, because the record is read back.
bool IsOwed(const std::string& product) {
    for (const Owed& o : state().owed)
        if (o.product == product) return true;
    return false;
}

bool IsAsked(const std::string& product) {
    for (const Asked& a : state().asked)
        if (a.product == product) return true;
    return false;
}

void Forget(const std::string& transaction) {
    std::erase_if(state().owed, [&](const Owed& o) { return o.transaction == transaction; });
    WriteRecord();
}

// Hands one owed purchase to the listener; it is forgotten when the listener reports it complete.
void Deliver(const Owed& owed) {
    State& s = state();
    const Product* known = s.products.WithID(owed.product);
    // With no listener or no such registered product, the purchase is left in the owed list for a
    // later initialisation.
    if (!s.listener || !known) return;
    PurchaseEventArgs args{*known};
    // Set on the copy inside args, so the registered product keeps its empty transactionID. The
    // listener must pass this id back to ConfirmPendingPurchase, which matches on it and not on
    // the product.
    args.purchasedProduct.transactionID = owed.transaction;
    if (s.listener->ProcessPurchase(args) == PurchaseProcessingResult::Complete) Forget(owed.transaction);
}

// Ends a purchase that has already been taken out of the asked queue. Fail is reported as
// PaymentDeclined and Cancel as UserCancelled; only Success creates an owed entry.
void Answer(const Asked& asked, PurchaseAnswer answer) {
    State& s = state();
    if (answer != PurchaseAnswer::Success) {
        const auto reason = answer == PurchaseAnswer::Fail ? PurchaseFailureReason::PaymentDeclined
                                                           : PurchaseFailureReason::UserCancelled;
        const Product* known = s.products.WithID(asked.product);
        if (s.listener && known) s.listener->OnPurchaseFailed(*known, reason);
        return;
    }
    // Owed on disk before anyone hears of it: a crash from here on delivers it again next run.
    Owed owed{NewTransactionId(), asked.product};
    s.owed.push_back(owed);
    if (!WriteRecord()) {
        // Nothing has run since the push that could add another entry, so the last one is still
        // this purchase. Taking it back lets the player try the product again.
        s.owed.pop_back();
        const Product* known = s.products.WithID(asked.product);
        if (s.listener && known) s.listener->OnPurchaseFailed(*known, PurchaseFailureReason::Unknown);
        return;
    }
    Deliver(owed);
}

void AnswerInitialization() {
    State& s = state();
    // Cleared before any callback, so a listener that detaches and initialises again from inside
    // one gets a fresh answer on a later step.
    s.answerInit = false;
    if (!s.listener) return;
    if (!s.settings.available) {
        s.listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    if (s.products.all().empty()) {
        s.listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    // Set before the callback, so initialized() is already true inside OnInitialized.
    s.initialized = true;
    s.listener->OnInitialized(&s.store, &s.store);
    // What an earlier run was never told complete.
    const std::vector<Owed> owed = s.owed;
    for (const Owed& o : owed) {
        if (s.products.WithID(o.product)) Deliver(o);
        else Debug::LogWarning("purchasing: an owed purchase of the unregistered product '", o.product, "' stays owed");
    }
}

}  // namespace

// ---- the controller ----

const ProductCollection& DesktopStore::products() const { return state().products; }

void DesktopStore::InitiatePurchase(const Product& product) {
    State& s = state();
    const std::string& id = product.definition.id;
    if (!s.products.WithID(id)) {
        s.failures.push_back({id, PurchaseFailureReason::ProductUnavailable});
        return;
    }
    if (IsAsked(id) || IsOwed(id)) {
        // Queued rather than reported at once, so the listener is not called back from inside its
        // own InitiatePurchase.
        s.failures.push_back({id, PurchaseFailureReason::ExistingPurchasePending});
        return;
    }
    // The answer and delay are fixed at this moment; later SetSettings calls affect only purchases
    // started afterwards.
    Asked asked{id, s.settings.answer, s.settings.answerDelay};
    if (asked.answer == PurchaseAnswer::Ask && !PurchaseDialog::CanAsk()) {
        Debug::Log("purchasing: no window to ask in, so the purchase of '", id, "' is cancelled");
        // The cancel still waits out answerDelay like any configured answer.
        asked.answer = PurchaseAnswer::Cancel;
    }
    s.asked.push_back(std::move(asked));
}

void DesktopStore::ConfirmPendingPurchase(const Product& product) {
    State& s = state();
    for (const Owed& o : s.owed)
        if (o.transaction == product.transactionID) {
            Forget(o.transaction);
            return;
        }
}

// ---- the frame step and the dialog ----

void PurchaseDialogEvents::Step(float dt) {
    State& s = state();
    if (s.answerInit) AnswerInitialization();
    if (!s.failures.empty()) {
        // Taken out of the state first, because OnPurchaseFailed may start a purchase that queues
        // a new failure; that one waits for the next step. The listener is tested again for each
        // entry, since a callback may detach it.
        const std::vector<Failure> failures = std::move(s.failures);
        s.failures.clear();
        for (const Failure& f : failures)
            if (const Product* known = s.products.WithID(f.product); known && s.listener)
                s.listener->OnPurchaseFailed(*known, f.reason);
    }
    for (size_t i = 0; i < s.asked.size();) {
        Asked& a = s.asked[i];
        // With a delay of 0.5 and steps of 0.2, due goes 0.3, 0.1, -0.1, so the third step
        // answers. An Ask entry is skipped before the subtraction.
        if (a.answer == PurchaseAnswer::Ask || (a.due -= dt) > 0) {
            ++i;
            continue;
        }
        // Moved out and erased before Answer, because the listener may start a purchase or detach,
        // either of which changes s.asked. The index stays put, as the next entry has slid into
        // its place.
        const Asked done = std::move(a);
        s.asked.erase(s.asked.begin() + std::ptrdiff_t(i));
        Answer(done, done.answer);
    }
}

// Gives the oldest waiting entry, the same one PurchaseService::Answer picks, so a press answers
// the product on show. Others follow one at a time.
const std::string* PurchaseDialogEvents::Asking() {
    for (const Asked& a : state().asked)
        if (a.answer == PurchaseAnswer::Ask) return &a.product;
    return nullptr;
}

void PurchaseDialogEvents::Answered(PurchaseAnswer answer) { PurchaseService::Answer(answer); }

// ---- the service ----

void PurchaseService::Initialize(StoreListener* listener, const ConfigurationBuilder& builder) {
    State& s = state();
    if (!listener) return;
    // A listener stays attached even after OnInitializeFailed, so trying again needs a Detach
    // first.
    if (s.listener) {
        Debug::LogWarning("purchasing: already initialised; the second initialisation is ignored");
        return;
    }
    if (!s.registered) {
        s.registered = true;
        for (const ProductDefinition& d : builder.products()) s.products.all_.push_back(Product{d, true, {}});
    }
    ReadRecord();
    s.listener = listener;
    s.initialized = false;
    s.answerInit = true;
    if (!PurchaseDialog::Ensure()) Debug::LogWarning("purchasing: no world to answer in yet");
}

// Queued purchases and failures are dropped without a callback. The owed list and the registered
// products are kept for the next listener.
bool PurchaseService::Detach(StoreListener* listener) {
    State& s = state();
    if (!listener || s.listener != listener) return false;
    s.listener = nullptr;
    s.initialized = false;
    s.answerInit = false;
    s.asked.clear();
    s.failures.clear();
    return true;
}

bool PurchaseService::initialized() { return state().initialized; }

PurchaseSettings PurchaseService::settings() { return state().settings; }
void PurchaseService::SetSettings(const PurchaseSettings& settings) { state().settings = settings; }

std::string PurchaseService::RecordPath() { return RecordFile().string(); }

std::vector<std::string> PurchaseService::OwedTransactions() {
    // Lets the list be asked for before Initialize has loaded the record.
    ReadRecord();
    std::vector<std::string> out;
    for (const Owed& o : state().owed) out.push_back(o.transaction);
    return out;
}

bool PurchaseService::IsAsking() { return PurchaseDialogEvents::Asking() != nullptr; }

void PurchaseService::Answer(PurchaseAnswer answer) {
    State& s = state();
    if (answer == PurchaseAnswer::Ask) return;
    for (size_t i = 0; i < s.asked.size(); ++i)
        if (s.asked[i].answer == PurchaseAnswer::Ask) {
            const Asked done = std::move(s.asked[i]);
            s.asked.erase(s.asked.begin() + std::ptrdiff_t(i));
            // Qualified because this member function hides the free function of the same name.
            engine::purchasing::Answer(done, answer);
            return;
        }
}

void PurchaseService::Reset() {
    State& s = state();
    s.settings = PurchaseSettings{};
    s.registered = false;
    s.products.all_.clear();
    s.listener = nullptr;
    s.answerInit = s.initialized = false;
    s.asked.clear();
    s.failures.clear();
    s.owed.clear();
    // Makes the next Initialize or OwedTransactions load the owed purchases from disk again.
    s.recordRead = false;
}

}  // namespace engine::purchasing
