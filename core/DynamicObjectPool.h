#pragma once
// Scene objects made from named templates, reused first in, first out. An object given back gets a new
// life (and so do its PooledBehaviours): handles taken before stay dead when it is handed out again.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "platform/core/GameObject.h"

class DynamicObjectPool : public Singleton<DynamicObjectPool> {
public:
    // Set in the scene: template names (registered engine templates), the parent of each template's
    // copies, and how many copies Init builds of each.
    std::vector<std::string> _objectPrefabs;
    std::vector<engine::Ptr<engine::Transform>> _objectParents;
    std::vector<int> _amountToBuffer;
    int _defaultBufferAmount = 3;

    void Init();
    // An active copy of the template named objectType, or null when no template has that name.
    // onlyPooled: reuse the copy given back earliest when there is one.
    engine::GameObject* GetObjectForType(std::string_view objectType, bool onlyPooled);
    // Gives obj back: kept idle (onlyPooled) or destroyed. False when no template has obj's name.
    bool PoolObject(engine::GameObject* obj, bool onlyPooled);

    size_t IdleCount(std::string_view objectType) const;

private:
    int IndexOf(std::string_view name) const;
    engine::GameObject* MakeCopy(size_t index);

    std::vector<std::deque<engine::Ptr<engine::GameObject>>> _pooledObjects;
};
