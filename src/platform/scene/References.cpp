/*
 * Turns the text of a reference into the object or component it means, or fails at the node it was
 * read from. ReadObject, ReadComponent and the reading of an event all end in
 * ReferenceScope::Resolve; the last two first split off the name after the colon with ReadMember.
 * The scope travels in the Reading, so a reading without one refuses references. For an event,
 * Bind then subscribes the named action.
 */
#include "platform/scene/References.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/scene/Component.h"

namespace platform {
namespace {

const ReferenceScope& ScopeOf(const Node& node, const Reading& reading) {
    if (reading.scope == nullptr) node.Fail("only a component can refer to an object");
    return *reading.scope;
}

/// Splits "Path:Member" into the object and the name after the colon. Without a path the object is the own one.
std::pair<SceneObject&, std::string> ReadMember(const Node& node, const Reading& reading) {
    const std::string& text = node.Text();
    const size_t colon = text.substr(0, text.find('(')).find(':');  // an argument may have colons of its own
    const std::string path = colon != std::string::npos ? text.substr(0, colon) : ".";
    // Without a colon, npos + 1 wraps round to 0 and the whole text is the member: "Open" means
    // the own object, "Door:Open" the object Door.
    return {ScopeOf(node, reading).Resolve(path, node), text.substr(colon + 1)};
}

void Bind(Event<>& event, SceneObject& target, const std::string& action, const Node& place) {
    // These three names are tested before the components are asked, so a component's own action of
    // the same name is not reached.
    if (action == "Activate") return event.Subscribe(target, [&target] { target.SetActive(true); });
    if (action == "Deactivate") return event.Subscribe(target, [&target] { target.SetActive(false); });
    if (action == "Destroy") return event.Subscribe(target, [&target] { target.Destroy(); });

    std::vector<std::string_view> offered{"Activate", "Deactivate", "Destroy"};
    for (Component* component : target.GetComponents<Component>()) {
        const TypeSchema& schema = component->Type().GetSchema();
        if (schema.Accepts(TypeSchema::CallKind::Action, action)) {
            return event.Subscribe(*component,
                                   [component, action] { component->Call(TypeSchema::CallKind::Action, action); });
        }
        const auto names = schema.CallNames(TypeSchema::CallKind::Action);
        offered.insert(offered.end(), names.begin(), names.end());
    }
    place.FailExpecting(fmt::format("an action of {} ({})", target.Name, fmt::join(offered, ", ")));
}

}

SceneObject& ReferenceScope::Resolve(std::string_view path, const Node& place) const {
    if (path == ".") return _owner;
    // A parent that is not among the scope's objects stays out of reach; ".." is then matched like
    // an ordinary path.
    if (path == ".." && std::ranges::find(_objects, _owner.Parent()) != _objects.end()) return *_owner.Parent();

    SceneObject* nearest = nullptr;
    const SceneObject* rival = nullptr;
    int fewestSteps = std::numeric_limits<int>::max();
    for (SceneObject* candidate : _objects) {
        if (!candidate->MatchesPath(path)) continue;
        const int steps = StepsUpTo(*candidate);
        // Only a tie at the fewest steps counts: with steps 2, 2, 1 the second candidate becomes a
        // rival and the third clears it.
        if (steps == fewestSteps) rival = candidate;
        if (steps >= fewestSteps) continue;
        nearest = candidate;
        rival = nullptr;
        fewestSteps = steps;
    }
    if (nearest == nullptr) place.Fail(fmt::format("there is no object '{}'", path));
    if (rival != nullptr) place.Fail(fmt::format("'{}' could be {} or {}", path, nearest->Path(), rival->Path()));
    return *nearest;
}

// Climbs from the owner until the candidate lies at or below the object reached. For an owner
// A/B/C that gives 0 for C and what is below it, 1 for A/B/D, and 3 for an object under another
// root.
int ReferenceScope::StepsUpTo(const SceneObject& candidate) const {
    int steps = 0;
    for (const SceneObject* above = &_owner; above != nullptr && !candidate.IsUnder(*above); above = above->Parent()) {
        ++steps;
    }
    return steps;
}

SceneObject& ReadObject(const Node& node, const Reading& reading) {
    return ScopeOf(node, reading).Resolve(node.Text(), node);
}

Component& ReadComponent(const Node& node, const Reading& reading) {
    const auto [object, className] = ReadMember(node, reading);
    for (Component* component : object.GetComponents<Component>()) {
        // The names must be equal, so a base class's name does not find a derived component.
        if (component->Type().Name() == className) return *component;
    }
    node.Fail(fmt::format("{} has no {}", object.Name, className));
}

void Read(const Node& node, Event<>& event, const Reading& reading) {
    for (const Node& binding : node.Items()) {
        const auto [target, action] = ReadMember(binding, reading);
        Bind(event, target, action, binding);
    }
}

}
