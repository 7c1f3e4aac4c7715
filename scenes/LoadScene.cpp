/*
 * Builds the start-up scene in code, a title picture with a loading bar, and offers two start-up
 * steps that the map uses as well. BuildLoadScene runs in a fixed order: sprites and terms first,
 * because the pictures and texts look them up by name, then the kept object with the services on
 * it, then the canvas. The bar component gets its image before it is handed to the LoadManager,
 * which comes last. Both shared steps check what is already there, so repeating them adds only
 * what is missing.
 */
#include "scenes/LoadScene.h"

#include "core/DataContainer.h"
#include "core/PlayerData.h"
#include "frontend/DontDestroy.h"
#include "frontend/LanguageSetting.h"
#include "frontend/LoadManager.h"
#include "frontend/LoadingBarController.h"
#include "frontend/SceneNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/i18n/Localize.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/FrontLook.h"
#include "scenes/SharedServices.h"

namespace scenes {
namespace front {

// One name stands for the whole set: finding Load_Background or Front_Play counts as the manifest
// or the table being loaded. The language is applied only along with a fresh table, so a later
// scene leaves the current one alone.
void LoadFrontResources() {
    if (!engine::Sprites::Get("Load_Background")) engine::Sprites::LoadManifest("Sprites/manifest");
    if (!engine::Localization::HasTerm("Front_Play")) {
        engine::Localization::LoadTable(kTerms);
        languages::Apply(languages::StoredLanguageFor(engine::Application::systemLanguage()));
    }
}

namespace {
// Loads the saved state and the stage data once the services are awake (their keys installed).
class LoadOnWake : public engine::Behaviour {
public:
    LoadOnWake(bool loadPlayer, bool loadData) : player(loadPlayer), data(loadData) {}
    void Awake() override {
        // A cleared flag and a missing instance both end as null here, and the load is skipped.
        if (auto* p = player ? PlayerData::GetInstance() : nullptr) p->LoadData();
        if (auto* d = data ? DataContainer::GetInstance() : nullptr) d->InitData();
    }

private:
    bool player, data;
};
}  // namespace

void EnsureKeptServices(bool load) {
    engine::GameObject* kept = engine::GameObject::Find(DontDestroy::kObjectName);
    if (!kept) {
        kept = engine::GameObject::Create(DontDestroy::kObjectName);
        kept->AddComponent<DontDestroy>();
    }
    // Asked before AddKeptServices, which may add these very components and so hide that they were
    // new. The flags limit LoadOnWake to new services, so data already in memory is not loaded
    // over.
    const bool player = !kept->GetComponent<PlayerData>(), data = !kept->GetComponent<DataContainer>();
    AddKeptServices(*kept);
    if (load && (player || data)) kept->AddComponent<LoadOnWake>(player, data);
}

}  // namespace front

namespace {
using namespace engine;
using namespace engine::ui;

// Leaves a rim of 10 inside the 520 by 48 frame: (520 - 500) / 2 and (48 - 28) / 2.
constexpr Vector2 kBarSize{500, 28};

void Place(RectTransform* rt, Vector2 anchor, Vector2 pos) {
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(pos);
}

void BuildLoadScene() {
    front::LoadFrontResources();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform()->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>()->backgroundColor = front::kNight;
    // Start-up fills the kept object; the loader runs once a run.
    front::EnsureKeptServices(false);

    Canvas* canvas = CreateCanvas("LoadCanvas", 0);
    Transform* root = canvas->transform();
    CreateStretchedImage(root, "Background", Color::white())->sprite = Sprites::Get("Load_Background");
    Image* logo = CreateImage(root, "Logo", {580, 170}, Color::white(), Sprites::Get("Title_Logo"));
    Place(logo->rectTransform(), {0.5f, 0.5f}, {0, 260});
    Text* name = CreateText(root, "Name", "Pipsquall", 96, {640, 130}, front::kCream);
    name->alignment = TextAnchor::MiddleCenter;
    name->fontStyle = FontStyle::Bold;
    name->gameObject()->AddComponent<Outline>()->effectColor = front::kNight;
    Place(name->rectTransform(), {0.5f, 0.5f}, {0, 90});

    Image* frame = CreateImage(root, "BarFrame", {520, 48}, Color::white(), Sprites::Get("Load_BarFrame"));
    Place(frame->rectTransform(), {0.5f, 0}, {0, 300});
    Image* fill = CreateImage(frame->transform(), "Bar", kBarSize, Color::white(), Sprites::Get("Load_BarFill"));
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillOrigin = 0;
    auto* bar = fill->gameObject()->AddComponent<LoadingBarController>();
    bar->_mImage = Ptr<Image>(fill);
    Text* loading = CreateText(root, "Loading", "", 34, {520, 50}, front::kCream);
    loading->alignment = TextAnchor::MiddleCenter;
    loading->gameObject()->AddComponent<Localize>()->SetTerm("Front_Loading");
    Place(loading->rectTransform(), {0.5f, 0}, {0, 372});

    GameObject::Create("LoadManager")->AddComponent<LoadManager>()->LoadingGauge = Ptr<LoadingBarController>(bar);
}

}  // namespace

void RegisterLoadScene() { SceneManager::Register(scenenames::kLoadScene, BuildLoadScene); }

}  // namespace scenes
