#pragma once
// Enumeration members by name and names by member.
//
// Declare a table beside the enumeration, in the same namespace (found by argument-dependent look-up):
//     enum class EDepth { NORMAL = 400, TOP = 500 };
//     ENGINE_ENUM_NAMES(EDepth, NORMAL, TOP)
// or by hand, for names that differ from the members:
//     constexpr std::array<engine::EnumEntry<EDepth>, 2> EnumNameTable(EDepth) {
//         return {{{EDepth::NORMAL, "NORMAL"}, {EDepth::TOP, "TOP"}}};
//     }
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

template <class E>
struct EnumEntry {
    E value{};
    std::string_view name;
};

namespace detail {

// Splits the text of a macro argument list ("A, B,C") into its names.
template <size_t N>
constexpr std::array<std::string_view, N> SplitNames(std::string_view list) {
    std::array<std::string_view, N> out{};
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    for (size_t i = 0; i < N; ++i) {
        const size_t comma = list.find(',');
        std::string_view part = list.substr(0, comma);
        while (!part.empty() && isSpace(part.front())) part.remove_prefix(1);
        while (!part.empty() && isSpace(part.back())) part.remove_suffix(1);
        out[i] = part;
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return out;
}

}  // namespace detail

// The table of E, computed once.
template <class E>
inline constexpr auto kEnumNames = EnumNameTable(E{});

// The member named exactly name, or nothing.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& e : kEnumNames<E>)
        if (e.name == name) return e.value;
    return std::nullopt;
}

// The name of a member, or an empty view for a value the table does not list.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const auto& e : kEnumNames<E>)
        if (e.value == value) return e.name;
    return {};
}

}  // namespace engine

// Names every listed member of E after itself. Use at the namespace scope of E.
#define ENGINE_ENUM_NAMES(E, ...)                                                          \
    [[maybe_unused]] constexpr auto EnumNameTable(E) {                                      \
        using enum E;                                                                       \
        constexpr E values[] = {__VA_ARGS__};                                               \
        constexpr size_t count = sizeof(values) / sizeof(values[0]);                        \
        constexpr auto names = ::engine::detail::SplitNames<count>(#__VA_ARGS__);           \
        std::array<::engine::EnumEntry<E>, count> table{};                                  \
        for (size_t i = 0; i < count; ++i) table[i] = {values[i], names[i]};                \
        return table;                                                                       \
    }
