/*
 * Checks text measuring, wrapping and UTF-8 decoding, then a text component in a world. The
 * expected numbers follow from the null backend's fixed widths: half a font size for a letter, a
 * whole one for a CJK character and 1.25 for a line's height. The component's test carries these
 * on to world units and draw calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/text/NullTextBackend.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextMesh.h"
#include "platform/testing/Harness.h"

using namespace engine;

namespace {
std::vector<std::string> Lines(const TextMetrics& m) {
    std::vector<std::string> out;
    for (auto& l : m.lines) out.push_back(l.text);
    return out;
}
}  // namespace

TEST(TextTest, TheNullBackendMeasuresTheSameEverywhere) {
    NullTextBackend text;
    TextStyle s;
    s.fontSize = 20;
    const TextMetrics m = text.Measure("ab\n日本", s);
    ASSERT_EQ(m.lines.size(), 2u);
    EXPECT_FLOAT_EQ(m.lines[0].width, 20);  // two half-width letters
    EXPECT_FLOAT_EQ(m.lines[1].width, 40);  // two full-width characters
    EXPECT_FLOAT_EQ(m.width, 40);
    EXPECT_FLOAT_EQ(m.height, 50);          // two lines of 1.25 font sizes
    // The second line starts at 25 and its baseline lies one font size lower: 25 + 20 = 45.
    EXPECT_FLOAT_EQ(m.lines[1].baseline, 45);
    EXPECT_FLOAT_EQ(text.Measure("เก้", s).width, 20);  // the tone mark takes no room
    EXPECT_EQ(text.Measure("", s).lines.size(), 0u);
}

TEST(TextTest, LinesWrapAtSpacesBetweenCjkAndInsideLongWords) {
    NullTextBackend text;
    TextStyle s;
    s.fontSize = 10;  // 5 pixels a letter, 10 a CJK character
    // A line may be exactly as wide as the limit: three letters of 5 pixels fill 15. Spaces at a
    // break are dropped, both of them in the second case, while the empty line between two
    // newlines is kept.
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 40, {"one two", "three"}},
        {"one  two", 15, {"one", "two"}},
        {"abcdefghij", 25, {"abcde", "fghij"}},
        {"日本語のテキスト", 30, {"日本語", "のテキ", "スト"}},
        {"กี่ก้า", 10, {"กี่ก้", "า"}},  // marks stay with their letter
        {"a\n\nb", 100, {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        s.maxWidth = c.maxWidth;
        EXPECT_EQ(Lines(text.Measure(c.text, s)), c.lines);
    }
    // 0 lifts the limit left by the last case, so lines align to the widest one: 20 - 10 puts "ab"
    // at x = 10.
    s.maxWidth = 0;
    s.alignment = TextAlignment::Right;
    const TextMetrics right = text.Measure("ab\nabcd", s);
    EXPECT_FLOAT_EQ(right.lines[0].x, 10);
}

TEST(TextTest, BrokenUtf8DecodesAsReplacementCharacters) {
    EXPECT_EQ(textlayout::DecodeUtf8("a\xC3\xA9z"), std::u32string(U"aéz"));
    EXPECT_EQ(textlayout::DecodeUtf8("a\xC3"), std::u32string(U"a\uFFFD"));
    // A cut-off sequence gives one replacement for each of its bytes, and decoding goes on at the
    // x.
    EXPECT_EQ(textlayout::DecodeUtf8("\xE2\x82x"), std::u32string(U"\uFFFD\uFFFDx"));
    EXPECT_EQ(textlayout::DecodeUtf8("\xC0\xAF"), std::u32string(U"\uFFFD\uFFFD"));  // overlong
    EXPECT_EQ(textlayout::EncodeUtf8(textlayout::DecodeUtf8("ไทย 한국 ё")), "ไทย 한국 ё");
}

TEST(TextTest, WorldTextSizeAndBoundsFollowItsAnchor) {
    Harness h;
    GameObject::Create("cam")->AddComponent<Camera>();
    GameObject* g = GameObject::Create("label");
    g->transform()->SetLocalPosition({1, 1, 0});
    auto* t = g->AddComponent<TextMesh>();
    t->text = "abcd";
    t->fontSize = 40;  // 80 x 50 pixels: 0.8 x 0.5 units
    EXPECT_EQ(t->size(), Vector2(0.8f, 0.5f));
    // The object's position is now the text's lower-left corner, so x runs from 1 to 1 + 0.8.
    t->anchor = TextAnchor::LowerLeft;
    Rect b;
    ASSERT_TRUE(t->GetWorldBounds(b));
    EXPECT_NEAR(b.xMin(), 1, 1e-5);
    EXPECT_NEAR(b.yMin(), 1, 1e-5);
    EXPECT_NEAR(b.xMax(), 1.8f, 1e-5);
    // The size is kept between frames, and measured again when the text or its style changes.
    t->text = "abcdef";
    EXPECT_EQ(t->size(), Vector2(1.2f, 0.5f));
    t->fontSize = 20;
    EXPECT_EQ(t->size(), Vector2(0.6f, 0.25f));
    t->text = "abcd";
    t->fontSize = 40;
    h.Step();
    ASSERT_EQ(h.draws().size(), 1u);
    EXPECT_EQ(h.renderStats().drawCalls, 1);  // fill only: no outline, no shadow
    // Outline and shadow add one draw call each to the fill.
    t->outlineWidth = 2;
    t->shadowOffset = {2, 2};
    h.Step();
    EXPECT_EQ(h.renderStats().drawCalls, 3);
}
