/*
 * Writes the editor's state into its texts, arrow, popups and footprint preview, skipping a widget
 * the scene does not have. MapEditor pushes the stage number, screen, direction and messages
 * through the setters, while Update polls the running test play by itself. SetStatus and Update
 * share one status line, so a message set during a play stays until the play's numbers next
 * change.
 */
#include "editor/EditorUI.h"

#include "editor/MapEditor.h"
#include "match/StageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void EditorUI::Init() {
    GameEnd();
    ClearGreenRedTile();
}

// The unturned picture stands for DOWN and the other angles count from there. A value outside the
// four, such as NONE, keeps the arrow as it was.
void EditorUI::SetGravityRotation(EDirection direction) {
    if (!gravityImage) return;
    switch (direction) {
        case EDirection::UP: gravityImage->transform()->SetLocalRotation(180); break;
        case EDirection::LEFT: gravityImage->transform()->SetLocalRotation(270); break;
        case EDirection::RIGHT: gravityImage->transform()->SetLocalRotation(90); break;
        case EDirection::DOWN: gravityImage->transform()->SetLocalRotation(0); break;
        default: break;
    }
}

void EditorUI::SetStageNumber(int number) {
    if (stageText) stageText->text = "STAGE: " + std::to_string(number);
}

void EditorUI::SetScreen(engine::Vector2Int shown, engine::Vector2Int mapSize) {
    if (screenText)
        screenText->text = "Screen " + std::to_string(shown.x) + "," + std::to_string(shown.y) + " of " +
                           std::to_string(mapSize.x) + " x " + std::to_string(mapSize.y);
}

void EditorUI::SetStatus(const std::string& text, bool ok) {
    // Logged before the widget is tested, so the message is recorded even without a status text.
    if (ok)
        engine::Debug::Log("Editor: ", text);
    else
        engine::Debug::LogWarning("Editor: ", text);
    if (!statusText) return;
    statusText->text = text;
    statusText->color = ok ? engine::Color(0.55f, 0.9f, 0.6f, 1) : engine::Color(1, 0.55f, 0.45f, 1);
}

void EditorUI::ShowGreenRedTile(const std::vector<engine::Vector2>& cells, bool green) {
    // The old preview goes first, so an empty list works as a plain clear.
    ClearGreenRedTile();
    if (!footprintLayer) return;
    for (engine::Vector2 at : cells) {
        engine::GameObject* g = engine::Instantiate(kFootprint, footprintLayer.get());
        auto* image = g ? g->GetComponent<engine::ui::Image>() : nullptr;
        if (!image) {
            // This piece is not yet in greenRedSprites, so ClearGreenRedTile would not find it.
            // Pieces already listed stay until the next clear.
            if (g) engine::Destroy(g);
            return;
        }
        image->color = green ? greenColor : redColor;
        image->rectTransform()->SetAnchoredPosition(at);
        greenRedSprites.emplace_back(g);
    }
}

void EditorUI::ClearGreenRedTile() {
    for (auto& g : greenRedSprites)
        if (g) engine::Destroy(g.get());
    greenRedSprites.clear();
}

void EditorUI::ShowVictoryPopup() {
    if (victoryPopup) victoryPopup->SetActive(true);
}

void EditorUI::ShowFailPopUp() {
    if (failPopup) failPopup->SetActive(true);
}

void EditorUI::GameEnd() {
    if (victoryPopup) victoryPopup->SetActive(false);
    if (failPopup) failPopup->SetActive(false);
}

void EditorUI::Update() {
    const MapEditor* editor = MapEditor::GetInstance();
    const StageManager* stage = StageManager::GetInstance();
    if (!editor || !editor->IsTestStart() || !stage || !statusText) return;
    // The text is only rebuilt when the play changes.
    const auto& missions = stage->GetMissions();
    bool same = stage->PreMoveCount == lastMoves_ && stage->PreScore == lastScore_ && missions.size() == lastCounts_.size();
    // A difference in size has already made same false, so lastCounts_ is not read past its end.
    for (size_t i = 0; same && i < missions.size(); ++i) same = missions[i].count == lastCounts_[i];
    if (same) return;
    lastMoves_ = stage->PreMoveCount;
    lastScore_ = stage->PreScore;
    lastCounts_.clear();
    std::string play = "Test play: " + std::to_string(stage->PreMoveCount) + " moves, score " + std::to_string(stage->PreScore);
    for (const MissionKind& m : missions) {
        lastCounts_.push_back(m.count);
        play += ", " + std::string(EnumName(m.ID));
        // Only NORMAL missions name their colour: 20 moves, score 300 and 12 red ones read "Test
        // play: 20 moves, score 300, NORMAL RED 12".
        if (m.ID == EID::NORMAL) play += " " + std::string(EnumName(m.color));
        play += " " + std::to_string(m.count);
    }
    statusText->text = play;
    statusText->color = engine::Color(0.92f, 0.93f, 0.96f, 1);
}
