#pragma once
// The stage editor of the editor scene: the model of one stage, the one screen of it shown in 81 on-screen
// cells with their markers, the painting tools, and the test play of the stage with the real match.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "editor/EditorModel.h"
#include "match/EditorResults.h"
#include "platform/core/GameObject.h"

namespace engine {
struct Sprite;
}

class EditImageTile;
class EditFieldObject;
class EditorRail;
class EditorToggleManager;
class EditorUI;
class SpriteContainer;

enum class EEditorMode { NONE = 0, GRAVITY = 1, OBJECT = 2, TILE = 3 };
enum class EEditImage { DIRECTION = 0, TILE_START = 1, TILE_END = 2, TILE_NORMAL = 3, TILE_LADDER = 4, TILE_EMPTY = 5 };

// The marker layers over the cells, drawn in this order.
enum class EditorLayer {
    CELLS, ARROWS, TABLET, FLOOR, RAIL, OVER_RAIL, NORMAL, BIG, TOP, RELIC, BARRICADE, SPECIAL, TUNNEL,
    ARROWS_TOP, FOOTPRINT, COUNT
};

class MapEditor : public Singleton<MapEditor>, public EditorResults {
public:
    static constexpr int kShownCells = 81;

    // ---- scene ----
    std::array<engine::Ptr<EditImageTile>, kShownCells> editImageTiles;  // row by row of the shown screen
    std::array<engine::Ptr<engine::Transform>, size_t(EditorLayer::COUNT)> layers;
    engine::Ptr<EditorUI> editorUI;
    engine::Ptr<SpriteContainer> spriteContainer;
    std::map<EEditImage, const engine::Sprite*> editSprites;
    std::vector<engine::Ptr<engine::GameObject>> editUseObjects;  // hidden during a test play
    std::vector<engine::Ptr<engine::GameObject>> testObjects;     // shown only during a test play
    engine::Ptr<EditorToggleManager> editorToggleManager;
    std::vector<const engine::Sprite*> railSprites;   // entry k - 1 for rail kind k
    std::vector<const engine::Sprite*> tabletSprites;  // by tablet kind
    std::vector<engine::Vector2Int> tabletSizes;

    // Template names of the markers.
    static constexpr const char* kFieldObject = "EditFieldObject";
    static constexpr const char* kBigObject = "EditorBigObject";
    static constexpr const char* kBarricade = "EditorBarricade";
    static constexpr const char* kTunnelEntrance = "EditorTunnelEntrance";
    static constexpr const char* kTunnelExit = "EditorTunnelExit";
    static constexpr const char* kRail = "EditorRail";

    // ---- the tools (read by the cells) ----
    bool IsBigMode = false;
    bool IsMouseDown = false;
    EEditorMode Mode() const { return mode; }
    EDirection DropDirection() const { return dropDirection; }
    ETileKind TileKind() const { return tileKind; }
    EID PreID() const { return preID; }
    EColor PreColor() const { return preColor; }
    const BlockInfo& BlockINFO() const { return blockInfo; }
    EDepth Depth() const { return depth; }
    const std::optional<RailProperty>& PreRailProperty() const { return preRailData; }
    bool IsTestStart() const { return isTestStart; }

    EditorModel& Model() { return model; }
    const EditorModel& Model() const { return model; }
    EditImageTile* ShownTile(engine::Vector2Int cell) const;

    // ---- scene start, screens, stages ----
    void Init();
    void SetUI();
    void SetPreMap();
    void Clear();
    void ChangePreMap(int screenNumber);
    void ChangePreX(const std::string& text);
    void ChangePreY(const std::string& text);
    void SetObjectMode(EID kind, EColor color, int hp, int etc);
    void SetGravityMode(EDirection direction);
    void ChangeTileKind(ETileKind kind);
    void EditSetting();
    const engine::Sprite* GetSpriteOrNull(EEditImage image) const;
    // A new marker of the object under parent, or null.
    EditFieldObject* GetEditFieldObjectOrNull(const BlockInfo& info, engine::Transform* parent);
    engine::Transform* LayerOf(EDepth depth) const;
    engine::Transform* Layer(EditorLayer layer) const { return layers[size_t(layer)].get(); }
    void SetTileInfo(engine::Vector2Int cell, const EditTile& tile);
    void ModifySpecialMission();
    void NextStage();
    void PreStage();
    void ReturnStage();
    void GoStage(int stage);
    void GoMapSelectStage();
    // The last stage a file can hold (the stage count).
    static int LastStage();

    // ---- reading and writing ----
    bool MapSetting(bool isBaseData = false);
    // The base stage's cells and lists are read over the model; the panel's rows and screens stay.
    bool LoadBaseMap();
    bool ApplyData();
    bool SaveData();
    // A screen switched on or off in the screen panel; off empties its cells and what stands on them.
    void SetScreen(engine::Vector2Int screen, bool on, int order = 0);

    // ---- painting ----
    void TileMouseEnter(EditImageTile& cell);
    void TileMouseDown(EditImageTile& cell);
    void TileMouseUp();
    bool CheckBigAble(engine::Vector2Int cell, const BlockInfo& info) const;
    void CreateBigObjOnPreTile(engine::Vector2Int leftTop, const BlockInfo& info);
    void BarricadeActiveImage(EditImageTile& cell, EDirection direction);
    bool CheckBarricadeAble(engine::Vector2Int cell, EDirection direction) const;
    void AddBarricadeInPreMap(engine::Vector2Int key, bool horizontal);
    void RemoveAtMatrix(engine::Vector2Int cell);
    // A cell painted VOID takes what stands on it and on its edges with it.
    void RemoveWithCell(engine::Vector2Int cell);
    void GravityRenderSetting(bool top);
    void SetTabletTop(bool top);
    void SetFloorTop(bool) {}
    // The panel's choice of barricade side, read as a direction.
    EDirection BarricadeSide() const;

    // ---- tunnels and rails ----
    void TouchTunnel(EditImageTile& cell, bool isEntrance);
    void TouchRail(EditImageTile& cell);
    void SetRailProperty(const RailProperty& property);
    void ChangeRailOrder(int order);
    void SetTunnelCountText();

    // ---- test play ----
    // Start and stop are separate, so a click during a run never flips the phase the wrong way.
    void ClickGameTest();
    void StartGameTest();
    void StopGameTest();
    void ShowVictoryPopup() override;
    void ShowFailPopup() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void RedrawView();
    void ClearOverlays();
    void DrawCellMarkers(engine::Vector2Int cell);
    void AddTunnelOnImageTile(engine::Vector2Int cell, bool isEntrance);
    void AddRailOnTile(const RailOnMatrix& piece);
    void RemoveBigMarker(engine::Vector2Int leftTop);
    void RemoveBarricadeMarker(engine::Vector2Int key, bool horizontal);
    void RedrawMarkersAt(engine::Vector2Int cell);
    engine::GameObject* MakeMarker(const char* templateName, EditorLayer layer, engine::Vector2 at, float rotation = 0);
    engine::Vector2 CenterOf(engine::Vector2Int cell) const;
    bool OnShownScreen(engine::Vector2Int cell) const;

    EditorModel model;
    EEditorMode mode = EEditorMode::NONE;
    EDirection dropDirection = EDirection::DOWN;
    ETileKind tileKind = ETileKind::NORMAL;
    EID preID = EID::NONE;
    EColor preColor = EColor::NONE;
    int hp = 1, etcValue = 0;
    BlockInfo blockInfo{EID::NONE, EColor::NONE, 1, 0};
    EDepth depth = EDepth::NORMAL;
    std::optional<RailProperty> preRailData;
    bool isTestStart = false;
    int railOrder = 1;

    // Markers on the shown screen.
    std::map<std::pair<int, int>, engine::Ptr<engine::GameObject>> bigObjOnTile;
    std::map<std::pair<int, int>, engine::Ptr<engine::GameObject>> barricadesHorizontalObjs, barricadesVerticalObjs;
    std::map<std::pair<int, int>, engine::Ptr<engine::GameObject>> tunnelEntranceObjs, tunnelExitObjs;
    struct RailMarker {
        RailOnMatrix piece;
        engine::Ptr<EditorRail> marker;
    };
    std::vector<RailMarker> railOnMatrixObjs;
};
