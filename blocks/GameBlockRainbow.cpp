// The colour bomb's sequence: one bolt to every struck block, then the bomb leaves and the struck blocks
// pop (changed first into what the bolts brought).
#include "blocks/GameBlock.h"
#include "blocks/lightning/LightningLine.h"
#include "blocks/lightning/RainbowHooks.h"
#include "board/GameTile.h"
#include "blocks/AnimationManager.h"
#include "core/DynamicObjectPool.h"
#include "core/Highlight.h"
#include "core/StagePort.h"
#include "platform/anim/Animator.h"
#include "platform/math/Random.h"

namespace {

constexpr float kBoltTime = 0.2f;
constexpr float kBoltInterval = 0.01f;
constexpr float kEndTime = 0.3f;

engine::GameObject* Fresh(std::string_view name) {
    auto* pool = DynamicObjectPool::GetInstance();
    return pool ? pool->GetObjectForType(name, false) : nullptr;
}

void Release(engine::GameObject* obj) {
    if (!engine::IsAlive(obj)) return;
    auto* pool = DynamicObjectPool::GetInstance();
    if (!pool || !pool->PoolObject(obj, false)) engine::Destroy(obj);
}

void EndAnimation(engine::GameObject* anim) {
    if (!anim) return;
    if (auto* rainbow = anim->GetComponent<Rainbow>()) {
        rainbow->EndRainbow();
    } else if (auto* animator = anim->GetComponent<engine::Animator>()) {
        animator->SetTrigger("End");
    }
}

// A trail from the frame to the struck block, in the space of the frame's parent.
void SendTrail(engine::GameObject* anim, GameBlock& target) {
    auto* rainbow = anim ? anim->GetComponent<Rainbow>() : nullptr;
    if (!rainbow) return;
    engine::Vector3 at = target.transform()->position();
    if (engine::Transform* parent = anim->transform()->parent()) at = parent->InverseTransformPoint(at);
    rainbow->ActiveLightning({at.x, at.y}, target.Tile());
}

// What a sequence took, given back once however it ends (run out, or stopped with its bomb).
struct RainbowHold {
    std::vector<engine::Ptr<engine::GameObject>> lines;
    engine::Ptr<engine::GameObject> anim;
    bool ended = false;

    void End() {
        if (ended) return;
        ended = true;
        for (auto& line : lines) Release(line.get());
        lines.clear();
        if (engine::GameObject* a = anim.get())
            if (auto* manager = a->GetComponent<LineRendererManager>()) manager->SetParentsTransform(nullptr);
        if (AnimationManager::RainbowCount > 0) --AnimationManager::RainbowCount;
    }
    ~RainbowHold() {
        if (!ended) EndAnimation(anim.get());
        End();
    }
};

}  // namespace

void GameBlock::StartRainbow(std::vector<GameBlock*> blocks, EID targetID, bool isJam) {
    if (isRainbowActive) return;
    isRainbowActive = true;
    property.popProperty.Break = false;
    ++AnimationManager::RainbowCount;
    std::vector<engine::Ptr<GameBlock>> targets(blocks.begin(), blocks.end());
    StartCoroutine(RainbowSequence(std::move(targets), targetID, isJam));
}

void GameBlock::SetEndLightning() {
    if (RainbowLightningCount > 0) --RainbowLightningCount;
}

void GameBlock::SetIDWhenActiveRainbow(EID objectID) {
    if (id != EID::NORMAL) return;
    if (objectID == EID::HORIZONTAL || objectID == EID::VERTICAL)
        objectID = engine::Random::Range(0, 2) == 0 ? EID::HORIZONTAL : EID::VERTICAL;
    id = objectID;
    ApplySprite();
}

engine::Routine GameBlock::RainbowSequence(std::vector<engine::Ptr<GameBlock>> blocks, EID targetID, bool isJam) {
    RainbowHold hold;
    hold.anim = Fresh("RainbowAnim");
    if (engine::GameObject* anim = hold.anim.get()) {
        if (auto* manager = anim->GetComponent<LineRendererManager>()) manager->SetParentsTransform(transform());
        // On the bomb from the start: the first trails leave before the frame's own update follows it.
        anim->transform()->SetPosition(transform()->position());
        if (auto* rainbow = anim->GetComponent<Rainbow>(); rainbow && Tile()) rainbow->Setting(Tile()->Matrix());
        if (auto* stage = StagePort::GetInstance(); stage && stage->IsTutorialActive())
            if (auto* lift = anim->GetComponent<Highlight>()) {
                lift->Init();
                lift->SetHighlight(true);
            }
    }

    for (const auto& ref : blocks) {
        GameBlock* target = ref.get();
        if (!target || !target->Tile()) continue;
        engine::GameObject* line = Fresh("Rainbow_LineRenderer");
        if (!line) continue;
        hold.lines.emplace_back(line);
        line->transform()->SetParent(transform(), false);
        line->transform()->SetLocalPosition({});
        line->transform()->SetLocalRotation(0);
        ++RainbowLightningCount;
        if (auto* bolt = line->GetComponent<LightningLine>()) {
            bolt->SetBossBlock(this, target, targetID);
            bolt->RendererSetting(transform(), target->transform(), kBoltTime);
            SendTrail(hold.anim.get(), *target);
        } else {
            --RainbowLightningCount;  // a bolt template without its component never arrives
        }
        co_await engine::WaitForSeconds(kBoltInterval);
    }

    auto travelling = [this] { return RainbowLightningCount > 0; };
    co_await engine::WaitWhile(travelling);
    EndAnimation(hold.anim.get());
    co_await engine::WaitForSeconds(kEndTime);

    for (auto& line : hold.lines) Release(line.get());
    hold.lines.clear();
    if (GameTile* cell = Tile()) {
        cell->RegisterFloorPop();
        cell->RemoveBlock(this);
    }
    Remove();
    Clear();
    // Struck blocks that went back to the pool in the meantime (their handles died) are left alone.
    for (const auto& ref : blocks) {
        GameBlock* target = ref.get();
        if (!target) continue;
        if (isJam) target->JamPop();
        target->Pop(true);
    }
    hold.End();
}
