#pragma once
// Text helpers shared by the text backends: UTF-8 decoding and line layout with wrapping.
#include <functional>
#include <string>
#include <string_view>

#include "platform/text/TextStyle.h"

namespace engine::textlayout {

// Invalid bytes decode as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

// Marks drawn on the character before them (Thai vowels and tones, Latin accents, ...).
bool IsCombining(char32_t c);
// CJK characters, between which a line may break without a space.
bool IsWide(char32_t c);

// Lays out the lines of a text. measure gives the width in pixels of a piece of one line.
TextMetrics Layout(std::string_view utf8, const TextStyle& style, float lineHeight, float ascent,
                   const std::function<float(std::u32string_view)>& measure);

}  // namespace engine::textlayout
