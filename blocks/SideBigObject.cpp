/*
 * Carries hits on three kinds of multi-part box through to the box's removal. A hit takes out a
 * part, and once AllPartsGone holds, Clear ends the box. The kinds differ in when that test runs:
 * BIG_SIDE makes it in Update, because a part may stay active until its damage animation hides it,
 * while the other two hide parts at once and test in Damaged. BIG_SIDE and BIG_SIDE_COLOR leave
 * through TileManager's BigClear, whereas BIG_SIDE_DIRECTION is handed to BlockManager.
 */
#include "blocks/SideBigObject.h"

#include "blocks/BlockManager.h"
#include "board/TileManager.h"
#include "core/Highlight.h"
#include "platform/anim/Animator.h"

namespace {

void ClearFromBoard(BigObject* big) {
    if (auto* board = TileManager::GetInstance()) board->BigClear(big);
}

// A part's damage animation hides it at its end; a part without one is hidden at once.
void PlayPartDamage(BigObjectSub& part) {
    // The trigger is only of use when the animator has a controller and is running. Otherwise
    // nothing would ever hide the part, and a box waiting for all its parts to go would stay.
    engine::Animator* a = part.animator.get();
    if (a && a->controller() && a->isActiveAndEnabled())
        a->SetTrigger("Damage");
    else
        part.gameObject()->SetActive(false);
}

}  // namespace

void LayeredBigObject::TakeCorrections() {
    // Stores each order as its distance from 400, so an order of 403 is kept as 3 and SetHighlight
    // turns it back into 403. A missing renderer still gets an entry, which keeps the two lists
    // aligned by index.
    correctionValue.clear();
    for (const auto& r : renderers) correctionValue.push_back(r ? r->sortingOrder - 400 : 0);
}

void LayeredBigObject::SetHighlight(bool value) {
    // Bounded by both lists, since the corrections are empty before Setting and again after
    // SideBigObject::Clear.
    for (size_t i = 0; i < renderers.size() && i < correctionValue.size(); ++i) {
        engine::SpriteRenderer* r = renderers[i].get();
        if (!r) continue;
        LiftAboveMask(r, value, correctionValue[i] + 400);
        SetHighlightLayer(r->gameObject(), value);
    }
}

// ---- BIG_SIDE ----

void SideBigObject::Setting(EColor color, engine::Vector2Int matrix, engine::Vector2Int) {
    // The size handed in is ignored: this box is two by two whatever the caller asks for.
    BigObject::Setting(color, matrix, {2, 2});
    ID = EID::BIG_SIDE;
    isRemove = false;
    for (auto& part : subParts)
        if (part) {
            part->gameObject()->SetActive(true);
            part->Damaged = false;
        }
    TakeCorrections();
}

void SideBigObject::TakeHit() {
    // A blast or match may reach several cells of the box. The flag lets the first call through
    // and drops the others, so they cost one part together.
    if (isDamagedOnce) return;
    isDamagedOnce = true;
    Damaged();
}

void SideBigObject::SidePop(EColor, EDirection, engine::Vector2Int) { TakeHit(); }
void SideBigObject::BombPop(engine::Vector2Int) { TakeHit(); }

void SideBigObject::Damaged() {
    SetObjectTrigger("Damage");
    for (size_t i = 0; i < subParts.size(); ++i) {
        BigObjectSub* part = subParts[i].get();
        // A part marked Damaged may still be active while its animation plays, so it is passed
        // over and the next hit moves on to the next part.
        if (!part || !part->gameObject()->activeSelf() || part->Damaged) continue;
        part->Damaged = true;
        IsEndAnim = false;
        // Part effects are numbered from 1, so part 0 shows effect 1; effect 0 is kept for the end
        // of the whole box in Clear.
        ShowParticle(EID::BIG_SIDE, int(i) + 1);
        PlayPartDamage(*part);
        return;
    }
}

void SideBigObject::Update() {
    // A part that is both marked and still active is in the middle of its animation. IsEndAnim,
    // lowered in Damaged, rises again once no such part is left.
    bool animating = false;
    for (const auto& part : subParts)
        if (part && part->gameObject()->activeSelf() && part->Damaged) animating = true;
    if (!animating) IsEndAnim = true;
    if (!isRemove && AllPartsGone()) {
        // Raised before Clear so that later frames, which still find all parts gone, do not report
        // and clear the box again.
        isRemove = true;
        Clear();
    }
}

void SideBigObject::Clear() {
    // The box counts once, as a whole and without a colour, unlike the coloured box, which reports
    // part by part.
    ReportMission(EID::BIG_SIDE, EColor::NONE, 0);
    ShowParticle(EID::BIG_SIDE, 0);
    correctionValue.clear();
    ClearFromBoard(this);
}

// ---- BIG_SIDE_COLOR ----

void SideColorBigObject::Setting(EColor color, engine::Vector2Int matrix, engine::Vector2Int) {
    BigObject::Setting(color, matrix, {2, 2});
    ID = EID::BIG_SIDE_COLOR;
    isRemove = false;
    auto* manager = BlockManager::GetInstance();
    constexpr EColor kMixed[] = {EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE};
    for (size_t i = 0; i < subParts.size(); ++i) {
        BigObjectSub* part = subParts[i].get();
        if (!part) continue;
        part->gameObject()->SetActive(true);
        // Colour NONE paints the first five parts in five colours; later parts keep theirs.
        if (color != EColor::NONE)
            part->Color = color;
        else if (i < std::size(kMixed))
            part->Color = kMixed[i];
        else
            continue;
        if (manager) part->SetSprite(manager->GetBigSideColorSprite(part->Color));
    }
    TakeCorrections();
}

// An empty colour skips the colour test and takes the first active part. EColor::NONE is compared
// like any other value, so it matches only a part of that colour.
bool SideColorBigObject::TakePart(std::optional<EColor> color) {
    for (const auto& ref : subParts) {
        BigObjectSub* part = ref.get();
        if (!part || !part->gameObject()->activeSelf() || (color && part->Color != *color)) continue;
        ReportMission(EID::BIG_SIDE_COLOR, part->Color, 0);
        part->gameObject()->SetActive(false);
        // Set only when a part was really taken, so a match of the wrong colour does not use up
        // the hit.
        isDamagedOnce = true;
        return true;
    }
    return false;
}

void SideColorBigObject::SidePop(EColor color, EDirection, engine::Vector2Int) {
    if (isDamagedOnce) return;
    if (TakePart(color))
        Damaged();
    else
        SetObjectTrigger("Around");
}

void SideColorBigObject::BombPop(engine::Vector2Int) {
    if (isDamagedOnce) return;
    // The result is not needed: Damaged plays its effects either way, and isRemove keeps Clear
    // from running twice.
    TakePart(std::nullopt);
    Damaged();
}

void SideColorBigObject::Damaged() {
    SetObjectTrigger("Damage");
    ShowParticle(EID::BIG_SIDE_COLOR, 1);
    // TakePart has already hidden its part, so the last one shows up here without waiting for a
    // frame.
    if (!isRemove && AllPartsGone()) {
        isRemove = true;
        Clear();
    }
}

void SideColorBigObject::Clear() {
    // No mission report here, because TakePart has counted each part under its own colour.
    ShowParticle(EID::BIG_SIDE_COLOR, 0);
    ClearFromBoard(this);
}

// ---- BIG_SIDE_DIRECTION ----

void SideDirectionBigObject::Setting(EColor color, engine::Vector2Int matrix, engine::Vector2Int _size) {
    BigObject::Setting(color, matrix, _size);
    ID = EID::BIG_SIDE_DIRECTION;
    // Lets a box that is set up again be queued again.
    isQueued = false;
    for (auto& part : subParts)
        if (part) part->gameObject()->SetActive(true);
}

void SideDirectionBigObject::SidePop(EColor, EDirection direction, engine::Vector2Int matrix) {
    // Parts hold their place relative to the top left cell: with the corner at (3, 4), a hit at
    // (4, 4) looks for a part at (1, 0).
    const engine::Vector2Int offset = matrix - leftTopPosition;
    for (const auto& ref : subParts)
        if (BigObjectSub* part = ref.get();
            part && part->gameObject()->activeSelf() && part->Matrix == offset && part->Direction == direction) {
            part->gameObject()->SetActive(false);
            // One side hit removes one part at most, and only if both place and direction agree.
            break;
        }
    Damaged();
}

void SideDirectionBigObject::BombPop(engine::Vector2Int matrix) {
    const engine::Vector2Int offset = matrix - leftTopPosition;
    // Direction plays no role for a blast, and there is no break, so all parts at that place go
    // together.
    for (const auto& ref : subParts)
        if (BigObjectSub* part = ref.get(); part && part->Matrix == offset) part->gameObject()->SetActive(false);
    Damaged();
}

void SideDirectionBigObject::Damaged() {
    if (AllPartsGone()) Clear();
}

void SideDirectionBigObject::Clear() {
    if (isQueued) return;
    // Marked before the hand-over. The box is not taken off the board here; it goes to the
    // manager's rainbow queue instead.
    isQueued = true;
    if (auto* manager = BlockManager::GetInstance()) manager->AddRainbowBox(this);
}
