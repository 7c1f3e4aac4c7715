#pragma once
// Base of every popup: set up when shown, closed by its animation, answering the back key and button presses.
#include "core/SoundManager.h"
#include "platform/core/Behaviour.h"

class PopupManager;

class PopupSetting : public engine::Behaviour {
public:
    // The back key was pressed while this popup is the top popup; it usually closes the popup.
    virtual void PressedBackKey();
    // Prepares the content and plays the popup sound.
    virtual void OnPopupSetting();
    // Sets "Off" on the popup's own animator, whose closing state then ends the popup through a state
    // hook; a popup without a closing animation goes at once.
    virtual void OffPopupSetting();
    // Feedback for a press on one of the popup's buttons.
    virtual void OnButtonClick();

    void Start() override;

    // The host of this popup: its parent's, else the scene's host object.
    PopupManager* Host() const;

    // Plays one of the sound service's clips by field when the service exists.
    static void PlaySound(const engine::AudioClip* SoundManager::*clip);

protected:
    // Most popups set themselves up when their object starts; the few that their animation sets up
    // answer false.
    virtual bool SetsUpOnStart() const { return true; }
    // "Off" on the own animator when it has that trigger; true when it was set.
    bool SetOffTrigger(const char* trigger = "Off");
};
