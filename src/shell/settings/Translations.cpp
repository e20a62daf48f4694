/*
 * Reads translation lines into a table keyed by the English text, and finds wordings in that
 * table. Lines that fail are collected and thrown together after the last one, so a single load
 * names them all.
 */
#include "shell/settings/Translations.h"

#include <algorithm>

namespace shell {
namespace {

constexpr size_t kOtherLanguages = 5;

Wordings ReadWordings(const Node::Entry& line, const Reading& reading) {
    const auto words = ReadAs<std::vector<std::string>>(line.value, reading);
    if (words.size() != kOtherLanguages || std::ranges::any_of(words, &std::string::empty)) {
        line.value.FailExpecting("five translations (ru, tr, es, pt, fr), in quotes if they hold a comma");
    }
    // The list leaves English out, since it is the key: words[1] is therefore Turkish, not
    // English.
    return {
        ._ru = words[0], ._en = line.key.Text(), ._tr = words[1], ._es = words[2], ._pt = words[3], ._fr = words[4]};
}

}

const std::string& Wordings::In(std::string_view language) const {
    if (language == "ru") return _ru;
    if (language == "tr") return _tr;
    if (language == "es") return _es;
    if (language == "pt") return _pt;
    if (language == "fr") return _fr;
    return _en;
}

void Read(const Node& node, TranslationTable& table, const Reading& reading) {
    ContentError problems;
    for (const Node::Entry& line : node.Entries()) {
        // The right side is evaluated first, so a line that fails adds no entry. A repeated key
        // would replace the earlier wordings.
        problems.Collect([&] { table.byEnglish[line.key.Text()] = ReadWordings(line, reading); });
    }
    problems.ThrowIfAny();
}

const Wordings* LanguageSettings::Find(std::string_view english) const {
    if (translations == nullptr) return nullptr;
    const auto& table = translations->texts.byEnglish;
    const auto found = table.find(english);
    return found != table.end() ? &found->second : nullptr;
}

}
