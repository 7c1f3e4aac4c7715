/*
 * Shows a modal dialog on its own canvas and drives the purchase service from it. Ensure builds
 * the canvas and its PurchaseScreen once; each Update then runs the service's step, asks which
 * product awaits an answer, and shows or hides the dialog to match. A button press goes back
 * through PurchaseDialogEvents::Answered. The queue of purchases belongs to the service and is
 * read afresh each frame.
 */
#include "platform/services/PurchaseDialog.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/Application.h"
#include "platform/services/Purchasing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace engine::purchasing {
namespace {

using namespace engine::ui;

// Above the game and above the advertising service's overlay.
constexpr int kDialogCanvasOrder = 30010;
const Color kVeil(0.02f, 0.02f, 0.05f, 0.72f);
const Color kCard = Color::Hex(0xF4F4F6);
const Color kInk = Color::Hex(0x22242C);
const Color kBuy = Color::Hex(0x2E8B57);
const Color kDecline = Color::Hex(0xB03A48);
const Color kCancel = Color::Hex(0x6B6F7B);

Text* Label(Transform* parent, const std::string& name, const std::string& text, int size, Vector2 box, float y) {
    Text* t = CreateText(parent, name, text, size, box, kInk);
    t->alignment = TextAnchor::MiddleCenter;
    t->rectTransform()->SetAnchoredPosition({0, y});
    return t;
}

class PurchaseScreen : public Behaviour {
public:
    Ptr<GameObject> dialog;
    Ptr<Text> product;

    void Build(Transform* root) {
        Image* veil = CreateStretchedImage(root, "Veil", kVeil);
        veil->raycastTarget = true;  // the game beneath takes no presses while the store asks
        Image* card = CreateImage(veil->transform(), "Card", {600, 420}, kCard);
        Label(card->transform(), "Title", "Test purchase", 40, {560, 70}, 150)->fontStyle = FontStyle::Bold;
        product = Label(card->transform(), "Product", "", 26, {560, 90}, 70);
        Label(card->transform(), "Note", "Simulated store: no money is charged", 22, {560, 50}, 10);
        struct Choice {
            const char* name;
            const char* label;
            Color colour;
            float x;
            PurchaseAnswer answer;
        };
        // Buttons 170 wide placed 190 apart leave 20 between neighbours, so the row takes 550 of
        // the card's 600.
        for (const Choice& c : {Choice{"Buy", "Buy", kBuy, -190, PurchaseAnswer::Success},
                                Choice{"Decline", "Decline", kDecline, 0, PurchaseAnswer::Fail},
                                Choice{"Cancel", "Cancel", kCancel, 190, PurchaseAnswer::Cancel}}) {
            Button* b = CreateButton(card->transform(), c.name, {170, 84}, c.label, c.colour, 30);
            RectOf(b)->SetAnchoredPosition({c.x, -120});
            b->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->color = Color::white();
            // Copied because c refers to a temporary list that is gone once the loop ends, long
            // before a press.
            const PurchaseAnswer answer = c.answer;
            b->onClick.AddListener([answer] { PurchaseDialogEvents::Answered(answer); });
        }
        dialog = veil->gameObject();
        // Only the veil is switched off, not the canvas object that carries this component: Update
        // must keep stepping the service while nothing is asked.
        dialog->SetActive(false);
    }

    void Update() override {
        // Stepping first lets an answer delivered now change the dialog in this same frame. It
        // also comes before Asking, whose pointer leads into the queue that the step may alter.
        PurchaseDialogEvents::Step(Time::unscaledDeltaTime());
        const std::string* asking = PurchaseDialogEvents::Asking();
        const bool show = asking != nullptr;
        if (show && product && product->text != *asking) product->text = *asking;
        if (dialog && dialog->activeSelf() != show) dialog->SetActive(show);
    }
};

Ptr<PurchaseScreen>& view() {
    static Ptr<PurchaseScreen> v;
    return v;
}

}  // namespace

bool PurchaseDialog::Ensure() {
    if (view()) return true;
    if (!World::CurrentOrNull()) return false;
    Canvas* canvas = CreateCanvas("PurchaseService", kDialogCanvasOrder);
    DontDestroyOnLoad(canvas->gameObject());
    auto* screen = canvas->gameObject()->AddComponent<PurchaseScreen>();
    screen->Build(canvas->transform());
    view() = screen;
    return true;
}

// Without a built screen there are no buttons to press, so a window alone is not enough.
bool PurchaseDialog::CanAsk() { return !Application::isHeadless() && view(); }

}  // namespace engine::purchasing
