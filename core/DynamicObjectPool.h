#pragma once
// TEMPORARY stand-in until the object pool lands from the stage-data branch; removed at that merge.
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

class DynamicObjectPool : public Singleton<DynamicObjectPool> {
public:
    std::vector<std::string> _objectPrefabs;
    std::vector<engine::Ptr<engine::Transform>> _objectParents;
    std::vector<int> _amountToBuffer;
    int _defaultBufferAmount = 3;

    void Init() { _pooledObjects.assign(_objectPrefabs.size(), {}); }

    engine::GameObject* GetObjectForType(std::string_view objectType, bool onlyPooled) {
        const int i = IndexOf(objectType);
        if (i < 0) return nullptr;
        if (_pooledObjects.size() < _objectPrefabs.size()) _pooledObjects.resize(_objectPrefabs.size());
        auto& idle = _pooledObjects[size_t(i)];
        while (onlyPooled && !idle.empty()) {
            engine::Ptr<engine::GameObject> g = idle.front();
            idle.erase(idle.begin());
            if (!g) continue;
            g->SetActive(true);
            return g.get();
        }
        const engine::Template* t = engine::Templates::Find(objectType);
        if (!t) return nullptr;
        engine::Transform* parent = size_t(i) < _objectParents.size() ? _objectParents[size_t(i)].get() : nullptr;
        engine::GameObject* g = engine::Instantiate(*t, parent, true);
        if (g) g->transform()->SetLocalScale(engine::Vector3::one());
        return g;
    }

    bool PoolObject(engine::GameObject* obj, bool onlyPooled) {
        if (!obj) return false;
        const int i = IndexOf(obj->name);
        if (i < 0) return false;
        if (onlyPooled) {
            if (_pooledObjects.size() < _objectPrefabs.size()) _pooledObjects.resize(_objectPrefabs.size());
            obj->SetActive(false);
            obj->transform()->SetLocalPosition({});
            _pooledObjects[size_t(i)].emplace_back(obj);
        } else {
            engine::Destroy(obj);
        }
        return true;
    }

private:
    int IndexOf(std::string_view name) const {
        for (size_t i = 0; i < _objectPrefabs.size(); ++i)
            if (_objectPrefabs[i] == name) return int(i);
        return -1;
    }
    std::vector<std::vector<engine::Ptr<engine::GameObject>>> _pooledObjects;
};
