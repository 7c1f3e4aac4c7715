/*
 * Exempts its object from destruction on scene loads, from Awake on.
 */
#include "frontend/DontDestroy.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

void DontDestroy::Awake() { engine::DontDestroyOnLoad(gameObject()); }
