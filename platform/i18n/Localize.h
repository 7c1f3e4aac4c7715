#pragma once
// Shows a term's text in the applied language on the UI text (or world text) of its object, and follows
// every change of language while it lives.
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"

namespace engine {

class Localize : public Behaviour {
public:
    const std::string& term() const { return term_; }
    void SetTerm(std::string term);

    // Writes the text now; force rewrites it even when nothing changed.
    void OnLocalize(bool force = false);
    // Where the text goes instead, when set (labels that add a value to the term's text).
    std::function<void(const std::string&)> target;

    void OnEnable() override;

private:
    std::string term_;
    int shownVersion_ = -1;
};

}  // namespace engine
