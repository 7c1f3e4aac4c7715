/*
 * Turns UTF-8 text into positioned lines, with the caller's measure function as the only source of
 * widths. Layout decodes the text, splits it at newlines, wraps each paragraph into the shared
 * list of lines, then encodes each line again and places it. Wrapping works on decoded characters,
 * so a line never ends inside a UTF-8 sequence, and combining marks stay with their base
 * character.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <vector>

namespace engine::textlayout {

// The lead byte gives the count of bytes to follow and the top bits; each following byte adds six
// more. C3 A9 becomes (3 << 6) | 0x29 = U+00E9.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        size_t extra = 0;
        char32_t cp = 0, minimum = 0;
        if ((c >> 5) == 0x6) {
            extra = 1, cp = c & 0x1F, minimum = 0x80;
        } else if ((c >> 4) == 0xE) {
            extra = 2, cp = c & 0x0F, minimum = 0x800;
        } else if ((c >> 3) == 0x1E) {
            extra = 3, cp = c & 0x07, minimum = 0x10000;
        }
        bool ok = extra > 0;
        for (size_t k = 1; ok && k <= extra; ++k) {
            if (i + k >= s.size()) {
                ok = false;
                break;
            }
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc >> 6) == 0x2;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // minimum refuses overlong forms: C0 80 would decode to 0, below 0x80. Only one byte is
        // skipped after an error, so the next is tried as a new start and C3 41 gives U+FFFD
        // followed by "A".
        if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Includes the zero-width joiner and the variation selectors, so that they are not parted from the
// character they follow.
bool IsCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Positions (indices into the paragraph) where a line may end and the next begin.
bool BreakBefore(const std::u32string& p, size_t i) {
    if (i == 0 || i >= p.size() || IsCombining(p[i])) return false;
    // The break falls after the last space of a run, so the next line starts with its word.
    if (IsSpace(p[i - 1]) && !IsSpace(p[i])) return true;
    return IsWide(p[i]) || IsWide(p[i - 1]);
}

std::u32string TrimSpaces(std::u32string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && IsSpace(s[a])) ++a;
    while (b > a && IsSpace(s[b - 1])) --b;
    return std::u32string(s.substr(a, b - a));
}

void WrapParagraph(const std::u32string& p, float maxWidth, const std::function<float(std::u32string_view)>& measure,
                   std::vector<std::u32string>& lines) {
    // An unwrapped paragraph keeps its leading and trailing spaces; wrapped lines lose theirs.
    if (maxWidth <= 0 || p.empty()) {
        lines.push_back(p);
        return;
    }
    size_t start = 0;
    while (start < p.size()) {
        while (start < p.size() && IsSpace(p[start])) ++start;
        if (start >= p.size()) break;
        size_t lastBreak = start, end = start;
        while (end < p.size()) {
            size_t next = end + 1;
            while (next < p.size() && IsCombining(p[next])) ++next;
            // Measured without outer spaces, so a trailing space cannot push a word over the
            // limit. The piece is measured from the line's start again for each character added.
            const float w = measure(TrimSpaces(std::u32string_view(p).substr(start, next - start)));
            // The first character, with its marks, is taken even when wider than maxWidth;
            // otherwise the line would stay empty and the outer loop would never advance.
            if (w > maxWidth && end > start) break;
            end = next;
            if (end < p.size() && BreakBefore(p, end)) lastBreak = end;
        }
        // With characters 1 wide and maxWidth 4, "ab cd" fits up to "ab c", then goes back to the
        // break before "c" and gives "ab" and "cd". "abcdef" has no break and gives "abcd" and
        // "ef".
        if (end < p.size() && lastBreak > start) end = lastBreak;  // else a long word breaks between characters
        lines.push_back(TrimSpaces(std::u32string_view(p).substr(start, end - start)));
        start = end;
    }
    // A paragraph of spaces alone still takes up one empty line.
    if (lines.empty()) lines.emplace_back();
}

}  // namespace

TextMetrics Layout(std::string_view utf8, const TextStyle& style, float lineHeight, float ascent,
                   const std::function<float(std::u32string_view)>& measure) {
    TextMetrics m;
    m.lineHeight = lineHeight;
    m.ascent = ascent;
    // An empty text has no lines and no height, while a lone newline gives two empty lines.
    if (utf8.empty()) return m;
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<std::u32string> lines;
    size_t from = 0;
    while (true) {
        const size_t nl = text.find(U'\n', from);
        std::u32string para = text.substr(from, nl == std::u32string::npos ? std::u32string::npos : nl - from);
        // Drops the carriage return of a "\r\n" line end.
        if (!para.empty() && para.back() == U'\r') para.pop_back();
        WrapParagraph(para, style.maxWidth, measure, lines);
        if (nl == std::u32string::npos) break;
        from = nl + 1;
    }
    const float step = lineHeight * style.lineSpacing;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLine l;
        l.text = EncodeUtf8(lines[i]);
        l.width = lines[i].empty() ? 0 : measure(lines[i]);
        l.baseline = ascent + float(i) * step;
        m.width = std::max(m.width, l.width);
        m.lines.push_back(std::move(l));
    }
    // A second pass, because alignment needs the widest line. In a block 100 wide, a line of 60
    // starts at 20 when centred and at 40 when right-aligned.
    for (auto& l : m.lines) {
        if (style.alignment == TextAlignment::Center) l.x = (m.width - l.width) / 2;
        if (style.alignment == TextAlignment::Right) l.x = m.width - l.width;
    }
    // Each paragraph adds at least one line, so size() - 1 cannot wrap around. Three lines of
    // height 40 at spacing 1.5 give 40 + 2 * 60 = 160.
    m.height = lineHeight + float(lines.size() - 1) * step;
    return m;
}

}  // namespace engine::textlayout
