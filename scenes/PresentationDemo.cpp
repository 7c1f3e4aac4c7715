/*
 * Builds a scene in code that exercises the drawing layer row by row. Build loads the sprites,
 * sets up the camera and title, then calls one function per row, passing the height it sits at.
 * The rows create objects through MakeSprite and MakeText and set the extra renderer fields
 * themselves. Movement afterwards comes from small behaviours on those objects, paced by the
 * engine clock or by the pointer.
 */
#include "scenes/PresentationDemo.h"

#include <cmath>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerEvents.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TrailRenderer.h"
#include "platform/text/TextMesh.h"

namespace scenes {
namespace {

using namespace engine;

// Scaled by the frame time, the turn does not depend on the frame rate: at the default 45 degrees
// per second a full turn takes 8 seconds.
class Spinner : public Behaviour {
public:
    float degreesPerSecond = 45;
    void Update() override { transform()->SetLocalRotation(transform()->localRotation() + degreesPerSecond * Time::deltaTime()); }
};

// Moves along a figure of eight so that its trail shows.
class Orbit : public Behaviour {
public:
    // LineRow sets the path and adds the trail after this component, so Start must run after the
    // builder has finished with the object.
    Vector2 centre;
    float radius = 1;
    void Start() override {
        // The path of the last moments, so the trail shows from the first frame.
        if (auto* trail = gameObject()->GetComponent<TrailRenderer>())
            for (int i = 24; i > 0; --i) {
                // Points go in oldest first. With a trail time of 0.8, i = 24 gives an age of
                // 0.768 s and i = 1 an age of 0.032 s, so the seeded points stay within the
                // trail's lifetime.
                const float age = trail->time * float(i) / 25.f;
                trail->AddPosition(At(Time::time() - age), age);
            }
        Update();
    }
    void Update() override { transform()->SetPosition(At(Time::time())); }

private:
    // The position depends on the time alone, with nothing accumulated, which lets Start ask for
    // past positions. The height swings twice for each swing of the width, which makes the eight;
    // radius 2.6 reaches 2.6 to each side and 0.91 up and down.
    Vector3 At(float time) const {
        const float t = time * 1.6f + 0.6f;
        return {centre.x + radius * std::sin(t), centre.y + radius * 0.35f * std::sin(2 * t), 0};
    }
};

// Sweeps the shine band across its sprite again and again.
class ShineSweep : public Behaviour {
public:
    void Update() override {
        auto* r = gameObject()->GetComponent<SpriteRenderer>();
        if (!r) return;
        r->material().SetFloat("_Width", 0.18f);
        // The value climbs to 1.4 and wraps to 0, one sweep in about 2.3 seconds. At time 2 the
        // sum is 1.75, which wraps to 0.35.
        r->material().SetFloat("_TimeController", Mathf::Repeat(Time::time() * 0.6f + 0.55f, 1.4f));
    }
};

// A shape the pointer can pick up and move; it lights up while held.
class Draggable : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    Color idle = Color::white();
    void OnPointerDown(PointerEventData& e) override {
        // Keeps the offset from the pointer to the shape so that the shape does not jump when
        // grabbed. Pressed at x = -1.8, a shape at -2.0 stores -0.2; dragged to 0.5, it lands at
        // 0.3.
        grab_ = Vector2(transform()->position()) - WorldOf(e);
        if (auto* r = gameObject()->GetComponent<SpriteRenderer>()) r->color = Color::Lerp(idle, Color::white(), 0.6f);
        Play("Sounds/Demo/press");
    }
    void OnDrag(PointerEventData& e) override {
        const Vector2 p = WorldOf(e) + grab_;
        transform()->SetPosition({p.x, p.y, transform()->position().z});
    }
    void OnPointerUp(PointerEventData&) override {
        if (auto* r = gameObject()->GetComponent<SpriteRenderer>()) r->color = idle;
        Play("Sounds/Demo/release");
    }

private:
    static Vector2 WorldOf(const PointerEventData& e) {
        // The event's own camera is preferred, then the main one. With neither, the result is the
        // origin, so grab_ holds the shape's own position and a drag leaves it in place.
        Camera* cam = e.eventCamera ? e.eventCamera : Camera::main();
        return cam ? Vector2(cam->ScreenToWorldPoint({e.position.x, e.position.y, 0})) : Vector2{};
    }
    void Play(const char* clip) {
        if (auto* s = gameObject()->GetComponent<AudioSource>()) s->PlayOneShot(AudioClips::Load(clip), 0.8f);
    }
    Vector2 grab_;
};

GameObject* MakeSprite(const char* name, const char* sprite, Vector2 pos, Color color, int order,
                       Transform* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition({pos.x, pos.y, 0});
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = Sprites::Get(sprite);
    r->color = color;
    r->sortingOrder = order;
    return g;
}

// The default order of 100 lies above the sprites in this scene, whose orders go no higher than
// 30.
TextMesh* MakeText(const std::string& text, Vector2 pos, float size, Color color, int order = 100) {
    GameObject* g = GameObject::Create("Text");
    g->transform()->SetLocalPosition({pos.x, pos.y, 0});
    auto* t = g->AddComponent<TextMesh>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->sortingOrder = order;
    return t;
}

void Caption(const char* text, float y) {
    TextMesh* t = MakeText(text, {-3.4f, y}, 22, Color(0.85f, 0.9f, 1.f, 0.9f));
    t->anchor = TextAnchor::MiddleLeft;
    t->alignment = TextAlignment::Left;
}

// Three shapes made in one order and drawn in another: the sorting order decides what is on top.
void SortingRow(float y) {
    Caption("sorting order (drag them)", y + 0.85f);
    struct Shape {
        const char* sprite;
        float x;
        int order;
        Color color;
    };
    // Neighbours in each group of three stand 0.8 apart, closer than their colliders are wide. The
    // first circle is made before the square beside it, yet covers it with order 2 against 0.
    const Shape shapes[] = {{"Demo/Circle", -2.0f, 2, Color::Hex(0xef5350)},
                            {"Demo/Square", -1.2f, 0, Color::Hex(0x66bb6a)},
                            {"Demo/Diamond", -0.4f, 1, Color::Hex(0x42a5f5)},
                            {"Demo/Circle", 0.9f, 5, Color::Hex(0xffca28)},
                            {"Demo/Square", 1.7f, 3, Color::Hex(0xab47bc)},
                            {"Demo/Diamond", 2.5f, 4, Color::Hex(0x26c6da)}};
    for (const Shape& s : shapes) {
        GameObject* g = MakeSprite("Shape", s.sprite, {s.x, y}, s.color, s.order);
        g->transform()->SetLocalScale({1.1f, 1.1f, 1});
        g->AddComponent<BoxCollider2D>()->size = {1.28f, 1.28f};
        // Must match the sprite's colour, since release paints the shape with idle.
        g->AddComponent<Draggable>()->idle = s.color;
        g->AddComponent<AudioSource>();
        // The number takes its shape's order instead of the default 100, so a shape lying on top
        // also covers the numbers of those beneath.
        TextMesh* label = MakeText(std::to_string(s.order), {0, 0}, 30, Color::white(), s.order);
        label->bold = true;
        label->outlineWidth = 2;
        // With false the local position is kept, so the label made at the origin ends up on the
        // shape's centre and moves along when it is dragged.
        label->transform()->SetParent(g->transform(), false);
    }
}

void RotatedAndScaledRow(float y) {
    Caption("rotated and scaled", y + 0.8f);
    const float angles[] = {0, 20, 45, 70};
    for (int i = 0; i < 4; ++i) {
        GameObject* g = MakeSprite("Turned", "Demo/Square", {-2.9f + 0.9f * float(i), y}, Color::Hex(0xff8a65), 0);
        g->transform()->SetLocalRotation(angles[i]);
        g->transform()->SetLocalScale({0.6f, 0.6f, 1});
    }
    const float scales[] = {0.45f, 0.7f, 0.95f};
    for (int i = 0; i < 3; ++i) {
        GameObject* g = MakeSprite("Scaled", "Demo/Star", {0.6f + 0.95f * float(i), y}, Color::white(), 0);
        g->transform()->SetLocalScale({scales[i], scales[i] * (i == 2 ? 0.8f : 1.f), 1});
        if (i == 2) g->AddComponent<Spinner>();
    }
    GameObject* glow = MakeSprite("Glow", "Demo/Glow", {3.05f, y}, Color(1, 0.6f, 0.2f, 0.9f), 0);
    glow->GetComponent<SpriteRenderer>()->material().shader = "Additive";
    GameObject* gem = MakeSprite("Gem", "Demo/Gem", {3.05f, y}, Color::white(), 1);
    gem->transform()->SetLocalScale({0.55f, 0.55f, 1});
    // ShineSweep just writes material values; the shader that reads them has to be chosen here.
    gem->GetComponent<SpriteRenderer>()->material().shader = "Shine";
    gem->AddComponent<ShineSweep>();
}

// A round window showing a grid of tiles, and a cut-out hole in a wall: two masks with their own ranges.
void MaskRow(float y) {
    Caption("masked: inside a circle, outside a diamond", y + 1.3f);
    GameObject* m = GameObject::Create("RoundMask");
    m->transform()->SetLocalPosition({-1.7f, y, 0});
    auto* mask = m->AddComponent<SpriteMask>();
    mask->sprite = Sprites::Get("Demo/MaskCircle");
    // The mask is limited to orders 9 to 19. Tiles use 10 to 15 and fall in this range; the wall
    // at 20 and the star at 5 do not, so the two masks leave each other's sprites alone.
    mask->isCustomRangeActive = true;
    mask->backSortingOrder = 9;
    mask->frontSortingOrder = 19;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col) {
            GameObject* t = MakeSprite("Tile", "Demo/Tile", {-2.95f + col * 0.5f, y - 1.25f + row * 0.5f},
                                       Color::white(), 10 + row);
            t->transform()->SetLocalScale({0.5f, 0.5f, 1});
            t->GetComponent<SpriteRenderer>()->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
            if ((row + col) % 4 == 0) t->AddComponent<Spinner>()->degreesPerSecond = 30;
        }

    GameObject* hole = GameObject::Create("HoleMask");
    hole->transform()->SetLocalPosition({1.8f, y, 0});
    hole->transform()->SetLocalScale({1.6f, 1.6f, 1});
    auto* hm = hole->AddComponent<SpriteMask>();
    hm->sprite = Sprites::Get("Demo/Diamond");
    hm->isCustomRangeActive = true;
    hm->backSortingOrder = 19;
    hm->frontSortingOrder = 29;
    MakeSprite("Behind", "Demo/Star", {1.8f, y}, Color::white(), 5);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            GameObject* w = MakeSprite("Wall", "Demo/Square", {1.0f + col * 0.8f, y - 0.8f + row * 0.8f},
                                       Color::Hex(0x8d6e63), 20);
            w->transform()->SetLocalScale({0.66f, 0.66f, 1});
            w->GetComponent<SpriteRenderer>()->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
        }
}

void LineRow(float y) {
    Caption("line and trail", y + 0.7f);
    GameObject* g = GameObject::Create("Wave");
    auto* line = g->AddComponent<LineRenderer>();
    for (int i = 0; i <= 48; ++i) {
        const float x = -3.3f + 6.6f * float(i) / 48.f;
        // The count grows before the position is set, so index i already exists. 48 steps give 49
        // points, 0.1375 apart.
        line->SetPositionCount(i + 1);
        line->SetPosition(i, {x, y + 0.35f * std::sin(x * 2.2f), 0});
    }
    line->startWidth = 0.22f;
    line->endWidth = 0.05f;
    // Colours and alphas are separate key lists, each pairing a value with a place along the line.
    // Alpha stays at 1 up to 0.8, then falls to 0.3 at the thin end.
    line->colorGradient.SetKeys({{Color::Hex(0xff1744), 0}, {Color::Hex(0xffea00), 0.5f}, {Color::Hex(0x00e5ff), 1}},
                                {{1, 0}, {1, 0.8f}, {0.3f, 1}});

    GameObject* dot = MakeSprite("Comet", "Demo/Glow", {0, y}, Color(0.6f, 1, 0.8f, 1), 30);
    dot->transform()->SetLocalScale({0.35f, 0.35f, 1});
    dot->GetComponent<SpriteRenderer>()->material().shader = "Additive";
    auto* orbit = dot->AddComponent<Orbit>();
    orbit->centre = {0, y};
    orbit->radius = 2.6f;
    auto* trail = dot->AddComponent<TrailRenderer>();
    trail->time = 0.8f;
    trail->startWidth = 0.16f;
    trail->endWidth = 0;
    trail->minVertexDistance = 0.03f;
    trail->sortingOrder = 29;
    trail->colorGradient.SetKeys({{Color::Hex(0xb9f6ca), 0}, {Color::Hex(0x00bfa5), 1}}, {{0.9f, 0}, {0, 1}});
}

void TextRows(float top) {
    Caption("text in six scripts, with outline and shadow", top + 0.5f);
    struct Line {
        const char* text;
        Color color;
        uint32_t outline;  // 0: none
        bool shadow;
    };
    const Line lines[] = {
        {"Latin: The quick brown fox jumps", Color::white(), 0, true},
        {"Кириллица: Съешь же ещё этих булок", Color::Hex(0xffe082), 0xb71c1c, false},
        {"한국어: 다람쥐 헌 쳇바퀴에 타고파", Color::Hex(0x80d8ff), 0, true},
        {"日本語: いろはにほへと ちりぬるを", Color::white(), 0xc2185b, true},
        {"中文: 敏捷的棕色狐狸跳过了懒狗", Color::Hex(0xb9f6ca), 0, true},
        {"ไทย: เป็นมนุษย์สุดประเสริฐเลิศคุณค่า", Color::Hex(0xfff59d), 0x4527a0, false},
    };
    // The bound has to equal the number of entries in lines. With top at -3.0 the last row comes
    // at -5.8, above the lower screen edge at -6.4.
    for (int i = 0; i < 6; ++i) {
        TextMesh* t = MakeText(lines[i].text, {0, top - 0.56f * float(i)}, 32, lines[i].color);
        if (lines[i].outline) {
            t->outlineWidth = 3;
            t->outlineColor = Color::Hex(lines[i].outline);
        }
        if (lines[i].shadow) {
            t->shadowOffset = {3, 3};
            t->shadowColor = Color(0, 0, 0, 0.6f);
        }
    }
}

void Build() {
    // Comes before the rows, which look their Demo sprites up by name while they are built.
    Sprites::LoadManifest("Sprites/Demo/manifest");
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetLocalPosition({0, 0, -10});
    auto* c = cam->AddComponent<Camera>();
    // Half the visible height, so y runs from -6.4 to 6.4; a row moved beyond that is off the
    // screen.
    c->orthographicSize = 6.4f;
    c->backgroundColor = Color::Hex(0x1e2a44);

    TextMesh* title = MakeText("Presentation demo", {0, 5.9f}, 48, Color::white());
    title->bold = true;
    title->outlineWidth = 3;
    title->outlineColor = Color::Hex(0x3949ab);
    title->shadowOffset = {4, 4};

    SortingRow(4.4f);
    RotatedAndScaledRow(2.65f);
    MaskRow(0.35f);
    LineRow(-1.9f);
    TextRows(-3.0f);
}

}  // namespace

void RegisterPresentationDemo() { SceneManager::Register(kPresentationDemoScene, Build); }

}  // namespace scenes
