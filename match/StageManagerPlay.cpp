// The stage in play between its start and its end: score and floating points, mission counts and their
// flights, the display, boosters.
#include <algorithm>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "blocks/AnimationManager.h"
#include "core/DynamicObjectPool.h"
#include "core/PlayerData.h"
#include "match/GameUI.h"
#include "match/MissionCollectContainer.h"
#include "match/MissionItemRooting.h"
#include "match/ScoreMovement.h"
#include "match/StageManager.h"
#include "platform/core/Log.h"

namespace {

bool InRange(const std::vector<int>& list, int index) { return index >= 0 && size_t(index) < list.size(); }

}  // namespace

// These counters are static and outlive the scene's objects; one left above zero would carry over
// into the next scene, where a nonzero AnimCount makes ClickItemButton ignore clicks.
void StageManager::ResetSceneCounters() {
    CollectAnimCount = 0;
    BlockManager::FireworkCount = 0;
    AnimationManager::AnimCount = 0;
    AnimationManager::RainbowCount = 0;
}

// ---- score ----

void StageManager::AddScore(int score) {
    PreScore += score;
    SetScoreUI();
}

void StageManager::ShowScoreText(int score, engine::Vector2Int matrix, EColor color) {
    auto* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* text = pool ? pool->GetObjectForType("ScoreText", true) : nullptr;
    if (auto* movement = text ? text->GetComponent<ScoreMovement>() : nullptr)
        movement->Setting(matrix, EDirection::UP, score, color);
}

void StageManager::SetScoreUI() {
    auto* ui = GameUI::GetInstance();
    if (!ui) return;
    ui->SetScore(PreScore);
    // The share of maxScore, with the stars at 0.25, 0.5 and 0.75. The bar gives the stars fixed
    // places at 0.4, 0.65 and 0.9 instead, so each stretch has its own factor and limits.
    const float x = float(PreScore) * maxScoreCache;
    float bar = 0;
    // One call lights at most one star. A score that jumps from 0 past star2Score lights the first
    // star now and the second at the next call.
    switch (scoreLevel) {
        case 0:
            if (PreScore >= star1Score) {
                ui->StarOn(0);
                scoreLevel = 1;
                bar = std::clamp(1.6f * x, 0.4f, 0.65f);
            } else {
                // At x 0.1 the bar stands at 0.24; from about 0.167 it waits at 0.4 until the star
                // is lit.
                bar = std::min(2.4f * x, 0.4f);
            }
            break;
        case 1:
            if (PreScore < star2Score) {
                bar = std::clamp(1.6f * x, 0.4f, 0.65f);
            } else {
                ui->StarOn(1);
                scoreLevel = 2;
                bar = std::clamp(1.4f * x, 0.65f, 0.9f);
            }
            break;
        case 2:
            if (PreScore < star3Score) {
                bar = std::clamp(1.4f * x, 0.65f, 0.9f);
            } else {
                ui->StarOn(2);
                scoreLevel = 3;
                bar = std::max(x, 0.9f);
            }
            break;
        default: bar = std::max(x, 0.9f); break;
    }
    ui->SetScoreBar(bar);
}

// ---- moves ----

void StageManager::AddPreMoveCount() {
    ++PreMoveCount;
    SetUI();
}

// ---- missions ----

void StageManager::CollectMission(EID id, EColor color, engine::Transform* startTransform, int value) {
    auto& missions = stageInfo.GetMissions();
    int i = 0;
    for (; i < int(missions.size()); ++i) {
        const MissionKind& m = missions[size_t(i)];
        // Only plain blocks are told apart by colour; for other kinds the first mission of the
        // kind matches whatever the colour.
        if (m.ID == id && (id != EID::NORMAL || m.color == color)) break;
    }
    const bool matched = i < int(missions.size());
    if (matched) {
        // A finished mission takes no more objects: nothing is counted and no flight starts.
        if (missions[size_t(i)].count <= 0) return;
        --missions[size_t(i)].count;
    }
    if (isEditorMode) {
        // No flight starts in editor mode, so the shown count drops here. An unmatched i equals
        // the number of missions, which InRange rejects.
        CollectMovingMissionItem(i);
        SetUI();
        return;
    }
    if (!matched) return;
    // Kinds listed in collectIDs lower the shown count only when their flight lands; the others do
    // so at once.
    if (std::find(collectIDs.begin(), collectIDs.end(), id) != collectIDs.end()) {
        ShowCollectBlockAnim(id, color, value, i, startTransform);
        return;
    }
    CollectMovingMissionItem(i);
    SetUI();
}

void StageManager::CollectMovingMissionItem(int index) {
    if (InRange(uiMissionCounts, index)) uiMissionCounts[size_t(index)] = std::max(0, uiMissionCounts[size_t(index)] - 1);
}

void StageManager::ShowCollectBlockAnim(EID id, EColor color, int value, int missionIndex,
                                        engine::Transform* startTransform) {
    auto* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* flight = pool ? pool->GetObjectForType("MissionItemRootingOb", false) : nullptr;
    auto* rooting = flight ? flight->GetComponent<MissionItemRooting>() : nullptr;
    if (!rooting) {
        // Without a flight the count shown drops at once, so the turn never waits for it.
        CollectMovingMissionItem(missionIndex);
        SetUI();
        return;
    }
    // Raised only once there is an object to fly, and before it starts, since MovingEnd lowers it
    // again.
    ++CollectAnimCount;
    // Type and time for kinds not named below: GOLD, for one, flies the Normal way for 1.5 s.
    int type = 0;
    float time = 1.5f;
    switch (id) {
        case EID::ACTINIARIA: type = 2, time = 0.8f; break;
        case EID::DROP_RELIC1: case EID::DROP_RELIC2: case EID::RELIC_IN_INVISIBLE_BOX: case EID::TABLET:
        case EID::DROP_RELIC3:
            type = 1, time = 0.8f;
            break;
        default: break;
    }
    auto* container = MissionCollectContainer::GetInstance();
    // A coloured object uses its colour's number as the picture number; otherwise value picks the
    // picture.
    const engine::Sprite* sprite =
        container ? container->GetSpriteOrNull(id, color == EColor::NONE ? value : ToInt(color)) : nullptr;
    auto* ui = GameUI::GetInstance();
    const engine::Vector3 start = startTransform ? startTransform->position() : engine::Vector3{};
    // Without a display the flight's target is its own start, so it can still run, land and lower
    // the counts.
    const engine::Vector3 end = ui ? GameUI::ToWorld(ui->GetMissionTransform(missionIndex)) : start;
    rooting->StartAnim(sprite, start, end, missionIndex, type, true, time);
}

bool StageManager::IsMissionClearInPreMap() const {
    const auto& missions = stageInfo.GetMissions();
    auto* board = TileManager::GetInstance();
    auto* blocks = BlockManager::GetInstance();
    if (missions.empty() || !board || !blocks) return true;
    const EID id = missions.front().ID;
    auto anyOnScreen = [&] {
        for (GameBlock* b : blocks->GetBlocksToUseID(id))
            if (board->IsPreViewTile(b->Tile())) return true;
        return false;
    };
    switch (id) {
        case EID::GOLD: case EID::RELIC_IN_INVISIBLE_BOX: case EID::GLASS_COLOR: case EID::CLAM: case EID::TURN_BOX:
            return !anyOnScreen();
        case EID::JAM:
            // JAM works the other way round: it must cover the screen, so with 40 NORMAL, 1 START
            // and 1 END tile in view the count has to be 42.
            return blocks->GetCountToUseIDandPreview(EID::JAM) ==
                   board->GetPreViewTile(ETileKind::NORMAL) + board->GetPreViewTile(ETileKind::START) +
                       board->GetPreViewTile(ETileKind::END);
        case EID::TABLET: return !board->IsTabletInPreViewTile();
        case EID::BIG_SIDE: return !board->IsBigObjInPreViewTile(EID::BIG_SIDE);
        case EID::DROP_RELIC1: case EID::DROP_RELIC2: case EID::DROP_RELIC3: return board->CheckRelicMultimap(id);
        // Kinds without a rule here, such as NORMAL, give true whatever is left to collect.
        default: return true;
    }
}

// ---- display ----

void StageManager::SetUI() {
    auto* ui = GameUI::GetInstance();
    if (!ui) return;
    ui->SetStageNumber(StageNumber);
    ui->SetScore(PreScore);
    ui->SetMoveCount(PreMoveCount);
    auto* blocks = BlockManager::GetInstance();
    const auto& missions = stageInfo.GetMissions();
    // Missions beyond the display's slots are not drawn, though they still count for IsStageClear.
    for (int i = 0; i < int(missions.size()) && i < ui->MissionSlotCount(); ++i) {
        const MissionKind& m = missions[size_t(i)];
        const engine::Sprite* picture = !blocks ? nullptr
                                        : m.ID == EID::NORMAL ? blocks->GetBlockSprite(EID::NORMAL, m.color, 1)
                                                              : blocks->GetMissionSprite(m.ID);
        ui->SetMissionImage(i, picture);
        // The shown count is used, not m.count, which has already dropped for objects still in
        // flight.
        ui->SetMissionCount(i, InRange(uiMissionCounts, i) ? uiMissionCounts[size_t(i)] : 0);
    }
    if (auto* player = PlayerData::GetInstance())
        ui->SetItemCount(player->ItemHammer(), player->ItemCross(), player->ItemBomb(), player->ItemColor());
    // Also lights a star that an earlier call left waiting.
    SetScoreUI();
}

// ---- boosters ----

void StageManager::ClickItemButton(int item) {
    // No booster can be chosen or put back while an animation is counted in AnimCount.
    if (AnimationManager::AnimCount != 0 || item < 1 || item > 4) return;
    auto* ui = GameUI::GetInstance();
    // A second click on the chosen booster puts it back.
    if (ToInt(SelectItem) == item) {
        CancelItem();
        CloseItemPopup();
        SetUI();
        return;
    }
    if (SelectItem != EUseItem::NONE) CloseItemPopup();
    if (auto* player = PlayerData::GetInstance()) {
        const int counts[] = {player->ItemHammer(), player->ItemCross(), player->ItemBomb(), player->ItemColor()};
        // Items are numbered from 1 and the array from 0: CROSS is 2 and reads counts[1]. An empty
        // stock opens the purchase and the clicked booster is not chosen.
        if (counts[item - 1] < 1) {
            if (ui) ui->ClickBuyItem(item - 1);
            SetUI();
            return;
        }
    }
    // Nothing is taken from the stock here; choosing only marks the booster for use.
    SelectItem = static_cast<EUseItem>(item);
    if (ui) {
        ui->ShowItemPopup(item - 1);
        ui->OnItemOutline(item - 1);
    }
    SetUI();
}

// Drops the choice and its outline but leaves the popup, which CloseItemPopup handles.
void StageManager::CancelItem() {
    SelectItem = EUseItem::NONE;
    if (auto* ui = GameUI::GetInstance()) ui->OffItemOutline();
}

void StageManager::CloseItemPopup() {
    if (auto* ui = GameUI::GetInstance()) ui->CancelItem();
}
