#pragma once
// Templates (prefabs): named recipes that build an object tree with its components and values.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

class Templates {
public:
    // A second recipe under one name replaces the first, with a log line.
    static void Register(std::string name, std::function<void(GameObject& root)> build);
    static const Template* Find(std::string_view name);
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    static std::vector<std::string> Names();
    static void Clear();
};

// A fresh copy named like the template; its hooks run once the whole tree is built.
GameObject* Instantiate(const Template& recipe, Transform* parent = nullptr, bool keepWorld = false);

}  // namespace engine
