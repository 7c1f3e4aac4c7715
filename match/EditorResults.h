#pragma once
// What a test play in the stage editor hears of the stage's end, in place of the game's result popups.
// The editor registers itself while its scene runs; the match never knows the editor's type.
class EditorResults {
public:
    virtual ~EditorResults() = default;
    // The stage was won.
    virtual void ShowVictoryPopup() = 0;
    // The moves ran out, or no arrangement of the board has a move.
    virtual void ShowFailPopup() = 0;

    static EditorResults* Current() { return current; }
    static void Register(EditorResults* results) { current = results; }
    static void Unregister(EditorResults* results) {
        if (current == results) current = nullptr;
    }

private:
    static inline EditorResults* current = nullptr;
};
