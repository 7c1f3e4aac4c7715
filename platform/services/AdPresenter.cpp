/*
 * Draws simulated adverts on a canvas of its own that outlives scene loads. Present fills one
 * shared overlay record and shows the veil; the component's Update then counts the record down
 * each frame, reports a video's reward and ends the advert through Close. Banners take another
 * path: they are listed as weak pointers, and each frame their states decide which of two fixed
 * strips is visible. Ensure must run before the overlay is filled, since building the canvas
 * empties that record.
 */
#include "platform/services/AdPresenter.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace engine::ads {
namespace {

using namespace engine::ui;

// Above every canvas of the game.
constexpr int kAdCanvasOrder = 30000;
const Color kStrip = Color::Hex(0x30343F);
const Color kStripText = Color::Hex(0xE8E8E8);
const Color kVeil(0.05f, 0.05f, 0.08f, 0.94f);
const Color kClose = Color::Hex(0xD64550);

// An overlay is open exactly while ad is set, and that pointer keeps the advert's state alive if
// its owner goes away. The settings are a copy, so later changes do not affect a running advert.
struct Overlay {
    std::shared_ptr<AdState> ad;
    bool rewarded = false;
    float left = 0;       // seconds of the advert still to run
    float closeIn = -1;   // after a paid video: seconds until it closes itself
    bool paid = false;
    AdSettings settings;
};

// Only the game thread touches the drawing; banners are registered from their constructors.
struct Screen {
    // Guards the banner list. ShowBanners takes an advert's own lock while holding this one, so
    // code holding an advert's lock must not wait for it.
    std::mutex bannersLock;
    std::vector<std::weak_ptr<AdState>> banners;
    Overlay overlay;
};

Screen& screen() {
    static Screen s;
    return s;
}

// One point serves as both anchors and the pivot, so pos is measured between matching edges: {0.5,
// 0} with {0, 40} puts the end strip 40 units above the bottom centre.
Image* Panel(Transform* parent, const std::string& name, Vector2 size, Color colour, Vector2 anchor, Vector2 pos) {
    Image* image = CreateImage(parent, name, size, colour);
    image->rectTransform()->SetAnchors(anchor, anchor);
    image->rectTransform()->SetPivot(anchor);
    image->rectTransform()->SetAnchoredPosition(pos);
    return image;
}

Text* Label(Transform* parent, const std::string& name, int size, Vector2 box) {
    Text* text = CreateText(parent, name, "", size, box, kStripText);
    text->alignment = TextAnchor::MiddleCenter;
    return text;
}

// The drawing: a strip per banner size and the full-screen overlay.
class AdScreen : public Behaviour {
public:
    Ptr<GameObject> topStrip, endStrip, overlay;
    Ptr<Text> countdown, title;

    void Build(Transform* root) {
        Image* top = Panel(root, "TopBanner", {720, 112}, kStrip, {0.5f, 1}, {0, 0});
        Label(top->transform(), "Text", 26, {700, 100})->text = "Advertisement - test banner";
        topStrip = top->gameObject();
        Image* end = Panel(root, "EndBanner", {600, 500}, kStrip, {0.5f, 0}, {0, 40});
        Label(end->transform(), "Text", 30, {560, 460})->text = "Advertisement\n(test medium rectangle)";
        endStrip = end->gameObject();

        Image* veil = CreateStretchedImage(root, "Overlay", kVeil);
        veil->raycastTarget = true;  // the game beneath takes no presses
        title = Label(veil->transform(), "Title", 44, {680, 120});
        title->rectTransform()->SetAnchoredPosition({0, 160});
        countdown = Label(veil->transform(), "Countdown", 36, {680, 100});
        countdown->rectTransform()->SetAnchoredPosition({0, 40});
        Button* close = CreateButton(veil->transform(), "Close", {96, 96}, "X", kClose, 48);
        RectOf(close)->SetAnchors({1, 1}, {1, 1});
        RectOf(close)->SetPivot({1, 1});
        RectOf(close)->SetAnchoredPosition({-24, -24});
        close->onClick.AddListener([] { AdPresenter::Close(); });
        overlay = veil->gameObject();
        for (auto* g : {topStrip.get(), endStrip.get(), overlay.get()}) g->SetActive(false);
    }

    void Update() override {
        Overlay& o = screen().overlay;
        if (o.ad) Advance(o, Time::unscaledDeltaTime());
        ShowBanners();
    }

private:
    void Advance(Overlay& o, float dt) {
        // With the default settings a video runs 5 seconds, pays, and closes about 1 second later
        // through this branch. Close may run handlers that open another advert in the same record,
        // so o must not be touched after it.
        if (o.closeIn >= 0) {
            o.closeIn -= dt;
            if (o.closeIn <= 0) AdPresenter::Close();
            return;
        }
        o.left -= dt;
        if (o.left > 0) {
            // Rounded up, so 2.3 seconds left reads 3 and the text never shows 0 while time
            // remains.
            if (countdown) countdown->text = (o.rewarded ? "Reward in " : "Closes in ") + std::to_string(int(std::ceil(o.left)));
            return;
        }
        if (!o.rewarded) {
            AdPresenter::Close();
            return;
        }
        // A closeIn of zero or more sends later frames to the first branch, which keeps the reward
        // from being reported twice.
        o.paid = true;
        o.closeIn = o.settings.closeAfterReward;
        if (countdown) countdown->text = "Reward granted";
        AdPresenterEvents::Rewarded(o.ad);
    }

    void ShowBanners() {
        bool top = false, end = false;
        std::lock_guard lock(screen().bannersLock);
        std::erase_if(screen().banners, [](const std::weak_ptr<AdState>& b) { return b.expired(); });
        for (const auto& weak : screen().banners) {
            auto banner = weak.lock();
            AdSize size;
            AdPosition position;
            if (!banner || !AdPresenterEvents::BannerShown(*banner, size, position)) continue;
            (size == AdSize::Banner ? top : end) = true;
        }
        // Shown banners of the same size share one strip, so hiding one of two leaves it visible.
        if (topStrip && topStrip->activeSelf() != top) topStrip->SetActive(top);
        if (endStrip && endStrip->activeSelf() != end) endStrip->SetActive(end);
    }
};

Ptr<AdScreen>& view() {
    static Ptr<AdScreen> v;
    return v;
}

}  // namespace

void AdPresenter::Ensure() {
    if (view() || !World::CurrentOrNull()) return;
    Canvas* canvas = CreateCanvas("AdService", kAdCanvasOrder);
    DontDestroyOnLoad(canvas->gameObject());
    auto* drawing = canvas->gameObject()->AddComponent<AdScreen>();
    drawing->Build(canvas->transform());
    view() = drawing;
    // An overlay of an earlier world cannot be closed any more.
    screen().overlay = {};
}

void AdPresenter::AddBanner(const std::shared_ptr<AdState>& banner) {
    {
        std::lock_guard lock(screen().bannersLock);
        screen().banners.push_back(banner);
    }
    Ensure();
}

bool AdPresenter::Present(const std::shared_ptr<AdState>& ad, const AdSettings& settings, bool rewarded) {
    Ensure();
    if (!view() || screen().overlay.ad) return false;
    screen().overlay = {ad, rewarded, rewarded ? settings.videoSeconds : settings.interstitialSeconds, -1, false,
                        settings};
    if (view()->title) view()->title->text = rewarded ? "Rewarded video (test)" : "Advertisement (test)";
    if (view()->overlay) view()->overlay->SetActive(true);
    return true;
}

bool AdPresenter::IsShowing() { return screen().overlay.ad != nullptr; }

void AdPresenter::Close() {
    // The record is emptied and the veil hidden before Closed runs, so that a closed handler can
    // present the next advert at once; hiding afterwards would cover up the new one. With nothing
    // open, no event is raised.
    std::shared_ptr<AdState> ad = std::move(screen().overlay.ad);
    screen().overlay = {};
    if (view() && view()->overlay) view()->overlay->SetActive(false);
    if (ad) AdPresenterEvents::Closed(ad);
}

void AdPresenter::Dismiss() {
    // No closed report is made, so the advert's shown flag stays set; AdService::Reset clears it
    // for the video.
    screen().overlay = {};
    if (view() && view()->overlay) view()->overlay->SetActive(false);
    std::lock_guard lock(screen().bannersLock);
    screen().banners.clear();
}

}  // namespace engine::ads
