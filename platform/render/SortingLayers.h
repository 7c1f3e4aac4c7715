#pragma once
// Named sorting layers. A renderer stores the layer's value; layers draw in order of value ("Default" is 0).
#include <string>
#include <string_view>

namespace engine {

class SortingLayers {
public:
    // Adds or moves a named layer.
    static void Define(std::string name, int value);
    // The value of a named layer; 0 (with a warning) for an unknown name.
    static int ValueOf(std::string_view name);
    // The name of a value, or "" when no layer has it.
    static std::string NameOf(int value);
    static void Clear();  // back to "Default" only
};

}  // namespace engine
