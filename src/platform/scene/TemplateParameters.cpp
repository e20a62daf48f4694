/*
 * Resolves the parameters of a template document before anything else reads it. ApplyParameters
 * first builds a table of values from the declared defaults and the given arguments, then
 * Substituted walks the tree and SubstitutedScalar swaps each reference for its value. Nodes are
 * not edited in place: a list or map is rebuilt only if something below it changed.
 */
#include "platform/scene/TemplateParameters.h"

#include <fmt/format.h>

#include <map>

namespace platform {
namespace {

using Values = std::map<std::string, Node, std::less<>>;

// A quoted "$speed" stays plain text. With speed at 3, $speed gives the declared node itself and
// -$speed a new scalar -3.
Node SubstitutedScalar(const Node& node, const Values& values) {
    const std::string_view text = node.Text();
    const bool negated = text.starts_with("-$");
    if (node.IsQuoted() || !(negated || text.starts_with('$'))) return node;

    const auto found = values.find(text.substr(negated ? 2 : 1));
    if (found == values.end()) node.FailExpecting("a name that is declared under 'parameters'");
    return negated ? Node::MakeScalar(node.Where(), fmt::to_string(-found->second.Number()), false) : found->second;
}

Node Substituted(const Node& node, const Values& values) {
    if (node.IsScalar()) return SubstitutedScalar(node, values);

    bool changed = false;
    const auto substitute = [&](Node& value) {
        Node replacement = Substituted(value, values);
        // Comparing identities, not contents, is what lets an untouched branch return the original
        // node at the end.
        changed |= replacement.Identity() != value.Identity();
        value = std::move(replacement);
    };
    if (node.IsList()) {
        std::vector<Node> items(node.Items().begin(), node.Items().end());
        for (Node& item : items) substitute(item);
        if (changed) return Node::MakeList(node.Where(), std::move(items));
    } else if (node.IsMap()) {
        std::vector<Node::Entry> entries(node.Entries().begin(), node.Entries().end());
        for (Node::Entry& entry : entries) substitute(entry.value);
        if (changed) return Node::MakeMap(node.Where(), std::move(entries));
    }
    return node;
}

}

Node ApplyParameters(const Node& document, const Node* given) {
    const Node* declared = document.Find("parameters");
    Values values;
    std::vector<std::string_view> names;
    if (declared != nullptr) {
        for (const Node::Entry& parameter : declared->Entries()) {
            const Node* value = given != nullptr ? given->Find(parameter.key.Text()) : nullptr;
            // A default may use parameters declared above it, as the table holds only those so
            // far; one declared further down fails as undeclared. Given values are taken as they
            // are.
            values.emplace(parameter.key.Text(), value != nullptr ? *value : Substituted(parameter.value, values));
            names.push_back(parameter.key.Text());
        }
    }
    if (given != nullptr) {
        for (const Node::Entry& argument : given->Entries()) {
            // Without a parameters section the table is empty, so any argument fails here.
            if (values.contains(argument.key.Text())) continue;
            argument.key.FailExpecting(fmt::format("a parameter of the template ({})", fmt::join(names, ", ")));
        }
    }
    return declared != nullptr ? Substituted(document.Without("parameters"), values) : document;
}

}
