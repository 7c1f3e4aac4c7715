#pragma once
// The side panel's hub: the kind, hit points, colour and extra value chosen for painting, the option
// lists the panel offers for them (filled from the sprite tables), the rail and tablet choices, and the
// list panels' operations. The panel's widgets read the choice and call in here; only this hands the
// choice to the editor's tools.
#include <functional>
#include <string>
#include <vector>

#include "board/RailOnMatrix.h"
#include "core/Enums.h"
#include "platform/core/Behaviour.h"

namespace engine {
struct Sprite;
}
class SpriteContainer;
struct SpecialItemStatus;

class EditorToggleManager : public engine::Behaviour {
public:
    static constexpr int kFirstRailCover = 41;  // rail-panel kinds from here choose a cover
    static constexpr int kRailCoverBase = 46;   // a cover's hit points are the kind minus this

    engine::Ptr<SpriteContainer> container;

    int SelectHP = 1;
    EColor SelectColor = EColor::NONE;  // for barricades the side, in the palette modes the option's value
    EID SelectObjectID = EID::NORMAL;   // NONE in the palette modes
    int SelectValue = 0;
    int EtcValue = 0;
    ExceptionList Exception = ExceptionList::NONE;

    struct Option {
        int value = -1;
        const engine::Sprite* sprite = nullptr;
        float rotation = 0;
    };
    std::vector<int> hpOptions;        // the hit points offered for the kind
    std::vector<Option> colorOptions;  // the colours (sides, drop directions, cell kinds) offered

    RailProperty railPanel{1, false, 1, 1};  // power, removal, order, kind as the rail panel shows them
    int tabletKind = 0, tabletDirection = 3;
    bool testFace = false;  // the panel shows its test-play face

    // The scene's widgets follow these.
    std::function<void()> onChoiceChanged;  // the choice or its option lists
    std::function<void()> onPanelsChanged;  // the list panels' values (missions, basic blocks, counts, screens)

    // ---- the choice ----
    void SetObjectID(EID kind);
    void SetException(ExceptionList mode);
    void SetHP(int hp);
    void SetColor(int value);
    void ChangeObject(EID kind);
    void ChangeObject();
    void ChangeColorSprites(int hp);
    // Hands the choice to the editor's tools.
    void LogMessage();
    // No object: nothing is painted until a kind is chosen.
    void SelectIDClear();
    void ChangeEtcValue(const std::string& text);

    // ---- rails and tablets ----
    void SetRailKind(int kind);
    void SetRailOrder(int order);
    void SetRailPower(const std::string& text);
    void SetRailRemove(bool remove);
    void RotateTablet(int direction);
    void SelectTablet(int kind);

    // ---- the special cells' drop tables (scene data, changed in place for the rest of the scene) ----
    // The entries of the table the chosen special cell names (its extra value), or null.
    const std::vector<SpecialItemStatus>* DropTable() const;
    void ChangeDropTablePercent(int entry, const std::string& text);

    // ---- list panels ----
    // A count of 0 removes the row; kinds without a mission icon are refused with a log line.
    void SetMission(EID kind, EColor color, int count);
    // The chosen kind as a mission of count 1.
    void ItemAdd();
    // The chosen kind as a basic block (for the kinds that can drop in).
    void StageBlockAdd();
    void SetMoveCount(const std::string& text);
    void SetBlockCount(const std::string& text);
    void SetStageBlockPercent(EID kind, const std::string& text);
    void DestroyStageBlock(EID kind);
    void MissionCounting(EID kind, EColor color, const std::string& text);
    // Opens the stage named by the text; 0 or a text that is not a number does nothing.
    void MoveScene(const std::string& text);
    static bool CanBeBasicBlock(EID kind);

    void isTest(bool on);
    void RefreshLists();
    void RefreshPanels();

    void Start() override;

private:
    void Changed();
};
