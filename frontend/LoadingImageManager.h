#pragma once
// Flags that live for the whole run and cross scene loads: the scene change under way and the cold start.

class LoadingImageManager {
public:
    LoadingImageManager() = delete;

    // The tip-screen number for a plain black fade (every change to the map uses it).
    static constexpr int kBlackFade = 100;

    // A scene change through the tip screen is under way; the next scene's popup host fades it out.
    static inline bool CallLoadingPopup = false;
    // Cold start: the map's title overlay has not been closed yet.
    static inline bool _isGameStart = false;
    // The tip picture of the change under way; kBlackFade or a number beyond the pictures fades to black.
    static inline int LoadingImageNumber = kBlackFade;
    // Fade time handed to the tip screen.
    static inline float SceneTransTime = 1.f;

    // The values of a fresh run.
    static void Reset() {
        CallLoadingPopup = false;
        _isGameStart = false;
        LoadingImageNumber = kBlackFade;
        SceneTransTime = 1.f;
    }
};
