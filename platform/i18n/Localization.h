#pragma once
// Term tables and the applied language. A table is a JSON resource:
//   {"languages": ["English", "Korean", ...], "terms": {"Play": {"English": "Play", "Korean": "..."}, ...}}
// keyed by term, one column per language (languages by their system-language names). Several tables
// may be loaded; they add up.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Localization {
public:
    // Adds the table's languages and terms; false (with a log line) when it is missing or malformed.
    static bool LoadTable(std::string_view resourcePath);
    static void Clear();

    static const std::vector<std::string>& Languages();
    static bool HasLanguage(std::string_view language);
    // The applied language; the first language of the tables until one is applied.
    static const std::string& CurrentLanguage();
    // Applies a language known to the tables and updates every live term component; false for an
    // unknown one, which changes nothing.
    static bool SetCurrentLanguage(std::string_view language);

    static bool HasTerm(std::string_view term);
    // The term's text in the applied language. A term without text in that language falls back to the
    // first language; an unknown term reads as the term itself. Each gap is logged once.
    static std::string Translate(std::string_view term);
    static std::string Translate(std::string_view term, std::string_view language);

    // Grows by one whenever the applied language or the tables change.
    static int version();
};

}  // namespace engine
