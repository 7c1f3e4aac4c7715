/*
 * Builds a chest, a fill bar and a count on a result panel and wires them to StarChestStatus.
 * Stars arrive as animation events on the star row, where a relay hands them to the gauge. The
 * gauge's own animator then plays the full and offered states when the StarChestOn and
 * StarChestOff triggers are set, and its event at the end of the full state sends UnLockPop to the
 * gauge's object.
 */
#include "scenes/ResultStarGauge.h"

#include <variant>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "rewards/StarChest.h"
#include "scenes/RewardLook.h"

namespace scenes {
namespace {
using namespace engine;
using namespace engine::ui;

constexpr int kNeedStars = 10;
constexpr float kFullShow = 0.9f;  // the full gauge glows this long before the chest opens
constexpr Vector2 kBarSize{340, 40};
const Color kBarBack = Color::Hex(0x8A6A52), kBarFill = Color::Hex(0xF5B700);

// On the star row: its animation's events reach only its own object, so each lit star is passed on.
class StarGaugeRelay : public Behaviour {
public:
    // Read when an event arrives, not when the operation is registered, because
    // BuildResultStarGauge assigns it after adding the component. Stars that come while it is
    // empty are dropped.
    Ptr<StarChestStatus> gauge;
    void Awake() override {
        RegisterOperation("PlusMyStar", [this](const MessageArg& arg) {
            // A message without an int is passed on as 0 stars.
            const int* num = std::get_if<int>(&arg);
            if (gauge) gauge->PlusMyStar(num ? *num : 0);
        });
    }
};

void RegisterGaugeController() {
    if (AnimatorControllers::Has("Result_StarGauge")) return;
    // Full has no timed exit: after its 0.9 s it waits for StarChestOff. Offered starts at scale
    // 1.3, where Full ends, so the chest shrinks back without a jump, and after 0.2 s it returns
    // to Filling by itself.
    AnimatorControllers::Register(
        {.name = "Result_StarGauge",
         .parameters = {Trigger("StarChestOn"), Trigger("StarChestOff")},
         .states = {{.name = "Filling", .loop = true, .length = 1},
                    {.name = "Full",
                     .length = kFullShow,
                     .tracks = {Track::Scale("Chest", {{0, {1, 1, 1}}, {0.3f, {1.35f, 1.35f, 1}}, {0.6f, {1.1f, 1.1f, 1}},
                                                      {kFullShow, {1.3f, 1.3f, 1}}}),
                                Track::Rotation("Chest", {{0, 0.f}, {0.15f, -12.f}, {0.3f, 12.f}, {0.45f, -8.f}, {0.6f, 0.f}})},
                     .events = {{kFullShow, "UnLockPop"}}},
                    {.name = "Offered",
                     .length = 0.2f,
                     .tracks = {Track::Scale("Chest", {{0, {1.3f, 1.3f, 1}}, {0.2f, {1, 1, 1}}})}}},
         .transitions = {{.from = "Filling", .to = "Full", .conditions = {If("StarChestOn")}},
                         {.from = "Full", .to = "Offered", .conditions = {If("StarChestOff")}},
                         {.from = "Offered", .to = "Filling", .hasExitTime = true}}});
}

}  // namespace

StarChestStatus* BuildResultStarGauge(Transform* panel, Vector2 at, GameObject& popupRoot, GameObject& starRow) {
    RegisterGaugeController();
    GameObject* row = CreateUiObject("StarGauge", panel);
    row->GetComponent<RectTransform>()->SetAnchoredPosition(at);
    auto* gauge = row->AddComponent<StarChestStatus>();
    // The name "Chest" is what the controller's scale and rotation tracks look for, so rename both
    // together.
    gauge->ChestImage = Ptr<GameObject>(rewardlook::Picture(row->transform(), "Chest", "Chest_Closed", {84, 84}, {-215, 0})->gameObject());
    Image* back = CreateImage(row->transform(), "Back", kBarSize, kBarBack);
    back->raycastTarget = false;
    back->rectTransform()->SetAnchoredPosition({35, 0});
    Image* bar = CreateStretchedImage(back->transform(), "Fill", kBarFill, 3);
    bar->raycastTarget = false;
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillOrigin = 0;
    // Starts empty; 0 to 1 is the filled share of the bar's width.
    bar->SetFillAmount(0);
    gauge->StarGauge = Ptr<Image>(bar);
    gauge->StarText = Ptr<Text>(rewardlook::Label(back->transform(), "Count", "", 28, kBarSize, {0, 0}, Color::white()));
    gauge->_parentPopup = Ptr<GameObject>(&popupRoot);
    gauge->_needStar = kNeedStars;
    // The animator sits on the same object as StarChestStatus so that UnLockPop reaches it. The
    // controller has to be registered by now, which the first line of this function sees to.
    row->AddComponent<Animator>()->SetController("Result_StarGauge");
    starRow.AddComponent<StarGaugeRelay>()->gauge = Ptr<StarChestStatus>(gauge);
    return gauge;
}

}  // namespace scenes
