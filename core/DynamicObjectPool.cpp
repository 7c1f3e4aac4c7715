/*
 * Makes copies of named templates and keeps returned ones in an idle queue per template. One
 * index, found by name, links the template name, its parent, its buffer amount and its queue. An
 * object finds its way back through its own name, which must therefore stay as MakeCopy set it.
 */
#include "core/DynamicObjectPool.h"

#include <algorithm>

#include "core/PooledBehaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"

using engine::GameObject;

void DynamicObjectPool::Init() {
    _pooledObjects.assign(_objectPrefabs.size(), {});
    for (size_t i = 0; i < _objectPrefabs.size(); ++i) {
        if (!engine::Templates::Has(_objectPrefabs[i])) {
            engine::Debug::LogWarning("DynamicObjectPool: no template named '", _objectPrefabs[i], "'");
            continue;
        }
        // Templates beyond the end of _amountToBuffer take the default: with amounts {5}, a
        // default of 3 and two templates, Init builds 5 and 3 copies.
        const int count = i < _amountToBuffer.size() ? _amountToBuffer[i] : _defaultBufferAmount;
        for (int k = 0; k < count; ++k)
            if (GameObject* copy = MakeCopy(i)) PoolObject(copy, true);
    }
}

int DynamicObjectPool::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < _objectPrefabs.size(); ++i)
        if (_objectPrefabs[i] == name) return int(i);
    return -1;
}

GameObject* DynamicObjectPool::MakeCopy(size_t index) {
    const engine::Template* recipe = engine::Templates::Find(_objectPrefabs[index]);
    if (!recipe) return nullptr;
    GameObject* copy = engine::Instantiate(*recipe);
    if (!copy) return nullptr;
    copy->name = _objectPrefabs[index];
    engine::Transform* parent = index < _objectParents.size() ? _objectParents[index].get() : nullptr;
    copy->transform()->SetParent(parent, true);
    // Set after the parent, so the local scale ends at one whatever reparenting did to it.
    copy->transform()->SetLocalScale(engine::Vector3::one());
    return copy;
}

GameObject* DynamicObjectPool::GetObjectForType(std::string_view objectType, bool onlyPooled) {
    const int index = IndexOf(objectType);
    if (index < 0) return nullptr;
    // Makes room when the pool is used before Init or templates were added since.
    if (size_t(index) >= _pooledObjects.size()) _pooledObjects.resize(_objectPrefabs.size());
    auto& idle = _pooledObjects[size_t(index)];
    if (onlyPooled) {
        // Copies destroyed with their parent meanwhile are skipped.
        while (!idle.empty()) {
            GameObject* obj = idle.front().get();
            idle.pop_front();
            if (!obj) continue;
            obj->SetActive(true);
            return obj;
        }
    }
    // Reached even with onlyPooled when no live idle copy is left, so that flag prefers reuse but
    // does not forbid a new copy.
    GameObject* copy = MakeCopy(size_t(index));
    if (copy) copy->SetActive(true);
    return copy;
}

bool DynamicObjectPool::PoolObject(GameObject* obj, bool onlyPooled) {
    if (!engine::IsAlive(obj)) return false;
    const int index = IndexOf(obj->name);
    if (index < 0) return false;
    // Here onlyPooled chooses between keeping and destroying the object.
    if (!onlyPooled) {
        engine::Destroy(obj);
        return true;
    }
    if (size_t(index) >= _pooledObjects.size()) _pooledObjects.resize(_objectPrefabs.size());
    auto& idle = _pooledObjects[size_t(index)];
    obj->SetActive(false);
    obj->transform()->SetLocalPosition(engine::Vector3::zero());
    // A copy given back twice is kept once, so it is never handed to two callers.
    if (std::any_of(idle.begin(), idle.end(), [obj](const auto& p) { return p.get() == obj; })) return true;
    // Renewal kills handles taken earlier, so it must follow the duplicate check: otherwise a
    // second return would kill the handle already in the queue. The new handle is stored after
    // renewal for the same reason.
    engine::RenewLife(obj);
    for (PooledBehaviour* identity : obj->GetComponents<PooledBehaviour>()) engine::RenewLife(identity);
    idle.emplace_back(obj);
    return true;
}

size_t DynamicObjectPool::IdleCount(std::string_view objectType) const {
    const int index = IndexOf(objectType);
    if (index < 0 || size_t(index) >= _pooledObjects.size()) return 0;
    // Handles to destroyed copies can remain in the queue until GetObjectForType drops them, so
    // only live ones are counted.
    return size_t(std::count_if(_pooledObjects[size_t(index)].begin(), _pooledObjects[size_t(index)].end(),
                                [](const auto& p) { return p.alive(); }));
}
