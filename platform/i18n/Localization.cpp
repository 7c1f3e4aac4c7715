/*
 * Merges JSON term tables into one process-wide table and answers look-ups with the text for a
 * language. Each term holds a row of texts whose positions match the language list, so loading
 * keeps every row as long as that list. Loading a table or applying another language raises a
 * version number and then refreshes the active Localize components, which compare it with the
 * version they last showed. A missing text or term falls back to something readable instead of
 * failing.
 */
#include "platform/i18n/Localization.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/i18n/Localize.h"
#include "platform/services/Json.h"
#include "platform/services/Resources.h"

namespace engine {
namespace {
struct Table {
    std::vector<std::string> languages;
    std::unordered_map<std::string, std::vector<std::string>> terms;  // texts in the order of languages
    std::string current;
    int version = 0;
    std::unordered_set<std::string> logged;
};

Table& table() {
    static Table t;
    return t;
}

int languageIndex(std::string_view language) {
    auto& l = table().languages;
    auto it = std::find(l.begin(), l.end(), language);
    return it == l.end() ? -1 : int(it - l.begin());
}

void logOnce(const std::string& key, const std::string& line) {
    // insert reports true only for a key not yet in the set. Clear empties the set, so the same
    // gap can be logged again after it.
    if (table().logged.insert(key).second) Debug::LogWarning(line);
}

void refreshLiveComponents() {
    World* w = World::CurrentOrNull();
    if (!w) return;
    // Inactive components are left out here; their OnEnable compares versions and catches up.
    for (Localize* l : w->FindObjectsOfType<Localize>()) {
        Ptr<Localize> p(l);
        if (p) p->OnLocalize();
    }
}
}  // namespace

bool Localization::LoadTable(std::string_view path) {
    auto text = Resources::LoadText(path);
    if (!text) {
        Debug::LogWarning("term table ", path, " not found");
        return false;
    }
    auto j = json::Parse(*text, path);
    if (!j || !j->is_object() || !j->contains("languages") || !(*j)["languages"].is_array() ||
        !j->contains("terms") || !(*j)["terms"].is_object()) {
        Debug::LogWarning("term table ", path, " needs a \"languages\" list and a \"terms\" object");
        return false;
    }
    Table& t = table();
    for (auto& l : (*j)["languages"]) {
        if (!l.is_string()) continue;
        std::string name = l.get<std::string>();
        if (languageIndex(name) < 0) {
            t.languages.push_back(name);
            // Rows already loaded grow with the list, because Translate indexes them without a
            // bounds check. When a third language arrives, a row of two texts gains an empty third
            // one, which reads as missing.
            for (auto& [term, texts] : t.terms) texts.resize(t.languages.size());
        }
    }
    for (auto& [term, row] : (*j)["terms"].items()) {
        if (!row.is_object()) {
            Debug::LogWarning("term table ", path, ": term ", term, " is not an object of texts");
            continue;
        }
        if (t.terms.count(term)) Debug::LogWarning("term table ", path, ": term ", term, " was defined before; replaced");
        std::vector<std::string> texts(t.languages.size());
        for (auto& [language, value] : row.items()) {
            int i = languageIndex(language);
            if (i < 0 || !value.is_string()) {
                Debug::LogWarning("term table ", path, ": term ", term, " has an unknown language or a non-text ", language);
                continue;
            }
            texts[size_t(i)] = value.get<std::string>();
        }
        // A repeated term replaces the whole row: languages the new row leaves out become empty,
        // even if an earlier table had filled them.
        t.terms[term] = std::move(texts);
    }
    if (t.current.empty() && !t.languages.empty()) t.current = t.languages.front();
    ++t.version;
    refreshLiveComponents();
    return true;
}

void Localization::Clear() {
    Table& t = table();
    int v = t.version;
    t = Table{};
    // The count survives the reset, since starting again from 0 could reach a number a component
    // has already shown and make it skip its update.
    t.version = v + 1;
}

const std::vector<std::string>& Localization::Languages() { return table().languages; }
bool Localization::HasLanguage(std::string_view language) { return languageIndex(language) >= 0; }
const std::string& Localization::CurrentLanguage() { return table().current; }
int Localization::version() { return table().version; }
bool Localization::HasTerm(std::string_view term) { return table().terms.count(std::string(term)) > 0; }

bool Localization::SetCurrentLanguage(std::string_view language) {
    if (languageIndex(language) < 0) {
        Debug::LogWarning("no term table has the language ", language);
        return false;
    }
    Table& t = table();
    // Applying the current language again keeps the version, so components already up to date
    // return early from the refresh.
    if (t.current != language) {
        t.current = std::string(language);
        ++t.version;
    }
    refreshLiveComponents();
    return true;
}

std::string Localization::Translate(std::string_view term) { return Translate(term, table().current); }

std::string Localization::Translate(std::string_view term, std::string_view language) {
    Table& t = table();
    auto it = t.terms.find(std::string(term));
    if (it == t.terms.end()) {
        logOnce(std::string("term:") + std::string(term), Str("no localisation term ", term));
        return std::string(term);
    }
    const int i = languageIndex(language);
    if (i >= 0 && !it->second[size_t(i)].empty()) return it->second[size_t(i)];
    logOnce(Str("text:", term, ":", language), Str("localisation term ", term, " has no ", language, " text"));
    // The first non-empty text in language order wins: for a row of "", "B", "C" that is "B".
    for (const std::string& s : it->second)
        if (!s.empty()) return s;
    return std::string(term);
}

}  // namespace engine
