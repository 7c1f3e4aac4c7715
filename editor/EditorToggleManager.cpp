/*
 * Turns choices made in the side panel into the editor's current paint tool, and passes list edits
 * on to the editor's panel model. A choice runs down one chain: ChangeObject fills the hit-point
 * options, SetHP and ChangeColorSprites fill the colour options, SetColor takes the first, and
 * LogMessage sets the tool. Each stage reads the Select fields and Exception, so these must be set
 * before the chain starts. Widgets follow through two callbacks, one for the choice and one for
 * the lists. Without a MapEditor instance the choice is still stored and announced, but no tool is
 * set.
 */
#include "editor/EditorToggleManager.h"

#include <algorithm>
#include <charconv>

#include "board/SpecialTileItemList.h"
#include "core/SpriteContainer.h"
#include "editor/MapEditor.h"
#include "match/StageManager.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"

using engine::Debug::Log;
using engine::Debug::LogError;

namespace {

// Numbers typed into the panel: a text that is not a whole number reads as 0.
int Number(const std::string& text) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // A partial parse has already written to v, so the end check is what turns "12a" into 0. A
    // number too large for int also gives 0.
    return ec == std::errc() && p == end ? v : 0;
}

MapEditor* Editor() { return MapEditor::GetInstance(); }

// The picture of a kind the sprite tables do not draw by colour and hit points.
std::string PictureOf(EID kind) {
    switch (kind) {
        case EID::BARRICADE: return "Barricade_Vertical";
        case EID::TUNNEL_ENTRANCE: return "Tunnel_ENTRANCE";
        case EID::TUNNEL_EXIT: return "Tunnel_EXIT";
        case EID::TARGET_RELIC: return "Obstacle_RELIC_IN_INVISIBLE_BOX_Duck";
        case EID::BIG_SIDE: return "Big_BIG_SIDE";
        case EID::BIG_SIDE_COLOR: return "Big_BIG_SIDE_COLOR_RED";
        case EID::BIG_SIDE_DIRECTION: return "Big_BIG_SIDE_DIRECTION";
        case EID::GEAR: return "Big_GEAR";
        // The empty name also serves as a test: ChangeObject offers a single hit point only to
        // kinds that have a name here.
        default: return {};
    }
}

}  // namespace

// The order matters: ChangeObject fills the option lists for the starting kind but also arms the
// tool, and SelectIDClear then disarms it so that nothing is painted yet.
void EditorToggleManager::Start() {
    Exception = ExceptionList::NONE;
    ChangeObject(SelectObjectID);
    SelectIDClear();
}

void EditorToggleManager::Changed() {
    if (onChoiceChanged) onChoiceChanged();
}

// ---- the choice ----

void EditorToggleManager::SetObjectID(EID kind) {
    Exception = ExceptionList::NONE;
    SelectObjectID = kind;
    ChangeObject(kind);
}

// With the kind set to NONE, ChangeColorSprites and LogMessage go by Exception instead. The kind
// must therefore be cleared before ChangeObject runs.
void EditorToggleManager::SetException(ExceptionList mode) {
    Exception = mode;
    SelectObjectID = EID::NONE;
    ChangeObject();
}

// Rebuilds the options for a kind and picks the first of each. The later steps read SelectObjectID
// rather than the argument, so the caller must have stored the same kind there.
void EditorToggleManager::ChangeObject(EID kind) {
    MapEditor* editor = Editor();
    if (editor) editor->GravityRenderSetting(false);
    hpOptions.clear();
    colorOptions.clear();
    // A tablet has no hit-point or colour options; its kind and direction go to the tool in the
    // places of hit points and extra value.
    if (kind == EID::TABLET) {
        if (editor) {
            editor->SetTabletTop(true);
            editor->SetObjectMode(EID::TABLET, EColor::NONE, tabletKind, tabletDirection);
        }
        Changed();
        return;
    }
    // Rails take their settings from railPanel, so the option steps are skipped and both lists
    // stay empty.
    if (kind == EID::RAIL) {
        LogMessage();
        return;
    }
    const std::vector<HpColorMatrix> entries = container ? container->GetCountOfContainer(kind) : std::vector<HpColorMatrix>{};
    // The last entry's number of pictures sets the range for the whole kind: three pictures offer
    // 1, 2 and 3, or 2 and 3 for a clam. Without entries, -1 keeps the loop from running.
    const int count = entries.empty() ? -1 : int(entries.back().hp.size());
    // A clam is born half open: its choices start at two.
    for (int hp = kind == EID::CLAM ? 2 : 1; hp <= count; ++hp) hpOptions.push_back(hp);
    // Kinds drawn without hit points (markers, multi-cell objects) take one.
    if (hpOptions.empty() && !PictureOf(kind).empty()) hpOptions = {1};
    // -1 stands for a kind with no hit-point choice; spriteOf then falls back to an entry's first
    // picture.
    SetHP(hpOptions.empty() ? -1 : hpOptions.front());
}

// Palette modes have no hit-point choice, so the list stays empty and 1 selects each entry's first
// picture. The gravity display is on only in the gravity mode.
void EditorToggleManager::ChangeObject() {
    if (MapEditor* editor = Editor()) editor->GravityRenderSetting(Exception == ExceptionList::IDGRAVITY);
    hpOptions.clear();
    SetHP(1);
}

// Also starts the colour choice again: the first colour offered for the new hit points replaces
// the one chosen before.
void EditorToggleManager::SetHP(int hp) {
    SelectHP = hp;
    ChangeColorSprites(hp);
}

// Fills the colour options for the current kind and selects the first. An option's value is not
// always a colour: it is a side for barricades, a number from 0 to 2 for drop relics, and a
// palette value when no kind is chosen.
void EditorToggleManager::ChangeColorSprites(int hp) {
    colorOptions.clear();
    auto spriteOf = [hp](const HpColorMatrix& entry) -> const engine::Sprite* {
        if (entry.hp.empty()) return nullptr;
        // Hit points count from 1 and pictures from 0, so 3 takes index 2. A value outside the
        // entry's range shows the first picture.
        return hp >= 1 && hp <= int(entry.hp.size()) ? entry.hp[size_t(hp - 1)] : entry.hp.front();
    };
    switch (SelectObjectID) {
        case EID::BARRICADE: {
            // The four sides of a cell, laid out as a cross.
            const float turns[] = {90, 0, 0, 90};
            for (int side = 0; side < 4; ++side)
                colorOptions.push_back({side, engine::Sprites::Get("Barricade_Vertical"), turns[side]});
            break;
        }
        case EID::TUNNEL_ENTRANCE:
            // Both ends are offered under the entrance kind, told apart by colour: red for the
            // entrance, blue for the exit.
            colorOptions = {{ToInt(EColor::RED), engine::Sprites::Get("Tunnel_ENTRANCE")},
                            {ToInt(EColor::BLUE), engine::Sprites::Get("Tunnel_EXIT")}};
            break;
        case EID::TUNNEL_EXIT: colorOptions = {{ToInt(EColor::BLUE), engine::Sprites::Get("Tunnel_EXIT")}}; break;
        case EID::DROP_RELIC1:
            for (int n = 0; n < 3; ++n)
                colorOptions.push_back({n, engine::Sprites::Get("Obstacle_DROP_RELIC" + std::to_string(n + 1))});
            break;
        case EID::BIG_SIDE_COLOR:
            for (EColor c : {EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE, EColor::ORANGE})
                colorOptions.push_back({ToInt(c), engine::Sprites::Get("Big_BIG_SIDE_COLOR_" + std::string(EnumName(c)))});
            break;
        case EID::TARGET_RELIC:
        case EID::BIG_SIDE:
        case EID::BIG_SIDE_DIRECTION:
        case EID::GEAR: colorOptions = {{ToInt(EColor::NONE), engine::Sprites::Get(PictureOf(SelectObjectID))}}; break;
        default: {
            const std::vector<HpColorMatrix> entries =
                !container                         ? std::vector<HpColorMatrix>{}
                : SelectObjectID == EID::NONE ? container->GetCountOfContainer(Exception)
                                              : container->GetCountOfContainer(SelectObjectID);
            for (const HpColorMatrix& entry : entries) {
                Option o{ToInt(entry.color), spriteOf(entry)};
                colorOptions.push_back(o);
            }
        }
    }
    if (colorOptions.empty()) {
        Changed();
        return;  // nothing to choose: the tool stays as it was
    }
    SetColor(colorOptions.front().value);
}

void EditorToggleManager::SetColor(int value) {
    SelectColor = static_cast<EColor>(value);
    // Only palette modes use SelectValue, as a gravity direction or tile kind in LogMessage, so
    // choosing an object's colour leaves it alone.
    if (SelectObjectID == EID::NONE) SelectValue = value;
    LogMessage();
}

void EditorToggleManager::LogMessage() {
    MapEditor* editor = Editor();
    if (editor) {
        switch (SelectObjectID) {
            case EID::SPECIAL_TILE:
                // The extra value follows the hit points here, so 3 hit points name drop table 2.
                // A value typed through ChangeEtcValue is overwritten for this kind.
                EtcValue = SelectHP - 1;
                editor->SetObjectMode(EID::SPECIAL_TILE, SelectColor, SelectHP, EtcValue);
                break;
            case EID::DROP_RELIC1: {
                const int n = ToInt(SelectColor);
                // The option number is added to the first relic's kind, so 2 paints the kind two
                // values above DROP_RELIC1. This needs the three relic kinds to stay consecutive
                // in EID.
                if (n >= 0 && n <= 2)
                    editor->SetObjectMode(static_cast<EID>(ToInt(EID::DROP_RELIC1) + n), EColor::RED, SelectHP, EtcValue);
                break;
            }
            case EID::RAIL:
                if (railPanel.railKind >= kFirstRailCover) {
                    // Kind 48 gives a cover with 2 hit points. Kinds 41 to 46 give 0 or less, so
                    // they are logged and the tool is cleared.
                    const int coverHp = railPanel.railKind - kRailCoverBase;
                    if (coverHp <= 0) {
                        LogError("Editor: rail-panel kind ", railPanel.railKind, " names no rail cover; refused");
                        editor->SetObjectMode(EID::NONE, EColor::RED, 0, 0);
                        break;
                    }
                    editor->SetObjectMode(EID::RAIL_COVER, EColor::NONE, coverHp, 0);
                } else {
                    editor->SetObjectMode(EID::RAIL, SelectColor, SelectHP, EtcValue);
                    editor->SetRailProperty(railPanel);
                }
                break;
            case EID::NONE:
                if (Exception == ExceptionList::IDGRAVITY)
                    editor->SetGravityMode(static_cast<EDirection>(SelectValue));
                else if (Exception == ExceptionList::IDTILE)
                    editor->ChangeTileKind(static_cast<ETileKind>(SelectValue));
                else
                    editor->SetObjectMode(EID::NONE, EColor::RED, 0, 0);
                break;
            default: editor->SetObjectMode(SelectObjectID, SelectColor, SelectHP, EtcValue); break;
        }
    }
    Changed();
}

// Clears only the editor's tool. SelectObjectID and the options stay, so the next SetHP or
// SetColor with a colour to offer arms the tool again.
void EditorToggleManager::SelectIDClear() {
    if (MapEditor* editor = Editor()) editor->SetObjectMode(EID::NONE, EColor::RED, 0, 0);
    Changed();
}

void EditorToggleManager::ChangeEtcValue(const std::string& text) {
    EtcValue = std::max(Number(text), 0);
    LogMessage();
}

// ---- rails and tablets ----

void EditorToggleManager::SetRailKind(int kind) {
    // The kind and mode are set before LogMessage, which needs RAIL to reach the rail branch.
    // Going there directly also leaves the option lists as they were.
    railPanel.railKind = kind;
    SelectObjectID = EID::RAIL;
    Exception = ExceptionList::NONE;
    LogMessage();
}

void EditorToggleManager::SetRailOrder(int order) {
    railPanel.order = order;
    // While another kind is chosen, the new order is only remembered for later painting, so the
    // current tool is not disturbed. ChangeRailOrder is called in either case.
    if (SelectObjectID == EID::RAIL) LogMessage();
    if (MapEditor* editor = Editor()) editor->ChangeRailOrder(order);
}

void EditorToggleManager::SetRailPower(const std::string& text) {
    railPanel.power = Number(text);
    if (SelectObjectID == EID::RAIL) LogMessage();
}

void EditorToggleManager::SetRailRemove(bool remove) {
    railPanel.isRemove = remove;
    if (SelectObjectID == EID::RAIL) LogMessage();
}

// Sends both tablet values to the tool together, so turning keeps the chosen tablet and
// SelectTablet keeps the direction.
void EditorToggleManager::RotateTablet(int direction) {
    tabletDirection = direction;
    if (MapEditor* editor = Editor()) editor->SetObjectMode(EID::TABLET, EColor::NONE, tabletKind, tabletDirection);
    Changed();
}

void EditorToggleManager::SelectTablet(int kind) {
    tabletKind = kind;
    if (MapEditor* editor = Editor()) editor->SetObjectMode(EID::TABLET, EColor::NONE, tabletKind, tabletDirection);
    Changed();
}

// ---- drop tables ----

const std::vector<SpecialItemStatus>* EditorToggleManager::DropTable() const {
    const auto* tables = SpecialTileItemList::GetInstance();
    return tables && SelectObjectID == EID::SPECIAL_TILE ? tables->GetSpecialItems(EtcValue) : nullptr;
}

void EditorToggleManager::ChangeDropTablePercent(int entry, const std::string& text) {
    auto* tables = SpecialTileItemList::GetInstance();
    // The list is indexed directly below, so the extra value is checked here. The negative test
    // comes first because a negative int cast to size_t becomes a huge number.
    if (!tables || SelectObjectID != EID::SPECIAL_TILE || EtcValue < 0 || size_t(EtcValue) >= tables->specialItemLists.size())
        return;
    auto& entries = tables->specialItemLists[size_t(EtcValue)].specialItemStatuses;
    if (entry < 0 || size_t(entry) >= entries.size()) return;
    // Each entry is limited on its own; the sum over the table is neither checked nor adjusted.
    entries[size_t(entry)].persent = std::clamp(Number(text), 0, 100);
    Changed();
}

// ---- list panels ----

void EditorToggleManager::SetMission(EID kind, EColor color, int count) {
    const engine::Sprite* sprite = !container            ? nullptr
                                   : kind == EID::NORMAL ? container->GetSpriteOrNull(EID::NORMAL, color, 1)
                                                         : container->GetMissionImage(kind);
    // A count of 0 is let through without a sprite, so a row whose kind has no icon can still be
    // removed.
    if (!sprite && count != 0) {
        LogError("This mission should not add SpriteContainer");
        return;
    }
    if (MapEditor* editor = Editor()) editor->Model().Panel().SetMission(kind, color, count);
    RefreshLists();
}

void EditorToggleManager::ItemAdd() {
    EID kind = SelectObjectID;
    EColor color = SelectColor;
    if (kind == EID::NONE) {
        LogError("SelectObject ID = NONE Plase Select ObjectID");
        return;
    }
    if (kind == EID::DROP_RELIC1) {
        const int n = ToInt(SelectColor);
        if (n < 0 || n > 2) {
            LogError("This mission should not add SpriteContainer");
            return;
        }
        // The chosen option decides which relic is meant, as in LogMessage: option 1 becomes
        // DROP_RELIC1 + 1. The option number is not a colour, so it is replaced by NONE.
        kind = static_cast<EID>(ToInt(EID::DROP_RELIC1) + n);
        color = EColor::NONE;
    }
    // If the mission is already listed, its count goes back to 1 and no second row appears.
    SetMission(kind, color, 1);
}

bool EditorToggleManager::CanBeBasicBlock(EID kind) {
    switch (kind) {
        case EID::NORMAL:
        case EID::OAK:
        case EID::GLASS_COLOR:
        case EID::TIMEBOMB_ICE:
        case EID::TIMEBOMB_LAVA:
        case EID::GIFTBOX:
        case EID::CHAMELEON: return true;
        default: return false;
    }
}

void EditorToggleManager::StageBlockAdd() {
    if (SelectObjectID == EID::NONE) {
        LogError("SelectObject ID = NONE Plase Select ObjectID");
        return;
    }
    if (!CanBeBasicBlock(SelectObjectID)) return;
    // A new row starts at 0 percent, so the NORMAL row's share stays the same until a percentage
    // is typed. No colour is stored, since the panel spreads NORMAL over the colours when the rows
    // are written.
    if (MapEditor* editor = Editor())
        editor->Model().Panel().SetStageBlock(SelectObjectID, EColor::NONE, SelectHP, 0, EtcValue);
    RefreshLists();
}

void EditorToggleManager::SetMoveCount(const std::string& text) {
    // An emptied field would read as 0 and wipe the count, so it is ignored. Other text that is
    // not a number still sets 0.
    if (text.empty()) return;
    if (MapEditor* editor = Editor()) editor->Model().Panel().SetMoveCount(Number(text));
    RefreshLists();
}

void EditorToggleManager::SetBlockCount(const std::string& text) {
    if (text.empty()) return;
    if (MapEditor* editor = Editor()) editor->Model().Panel().SetBlockCount(Number(text));
    RefreshLists();
}

// Unlike the move and colour counts, an empty text is not ignored here: it sets the share to 0.
void EditorToggleManager::SetStageBlockPercent(EID kind, const std::string& text) {
    if (MapEditor* editor = Editor()) editor->Model().Panel().SetStageBlockPercent(kind, Number(text));
    RefreshLists();
}

void EditorToggleManager::DestroyStageBlock(EID kind) {
    if (MapEditor* editor = Editor()) editor->Model().Panel().DestroyStageBlock(kind);
    RefreshLists();
}

void EditorToggleManager::MissionCounting(EID kind, EColor color, const std::string& text) {
    // Typing 0 keeps the row at count 0; only the panel's own removal takes it away.
    if (MapEditor* editor = Editor()) editor->Model().Panel().SetMissionCount(kind, color, Number(text));
    RefreshLists();
}

void EditorToggleManager::MoveScene(const std::string& text) {
    const int stage = Number(text);
    if (stage == 0) return;
    if (MapEditor* editor = Editor()) editor->GoStage(stage);
}

void EditorToggleManager::isTest(bool on) {
    testFace = on;
    Changed();
}

// The list operations call this after the model has changed, so a listener reads the new values.
// The callback may be unset.
void EditorToggleManager::RefreshLists() {
    if (onPanelsChanged) onPanelsChanged();
}

void EditorToggleManager::RefreshPanels() { RefreshLists(); }
