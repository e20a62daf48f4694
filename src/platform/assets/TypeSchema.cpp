/*
 * Fills an object from a YAML map by the fields its type has declared, and finds and runs its
 * actions and commands. ReadFields comes first and FinishLoading after it, so that the checks see
 * every field. The schema's methods cover the base schema too; an object is passed to it through
 * _toBase, because the base part may lie at another address.
 */
#include "platform/assets/TypeSchema.h"

#include <fmt/format.h>

#include "platform/core/TypeName.h"

namespace platform {

FieldSchema& FieldSchema::AtLeast(double least) {
    _least = least;
    return *this;
}

FieldSchema& FieldSchema::Above(double bound) {
    _above = bound;
    return *this;
}

FieldSchema& FieldSchema::AtMost(double most) {
    _most = most;
    return *this;
}

FieldSchema& FieldSchema::Required() {
    _required = true;
    return *this;
}

// Sets Required as well, since a field that is left out never reaches the check for emptiness.
FieldSchema& FieldSchema::NotEmpty() {
    _notEmpty = true;
    return Required();
}

// Works on the YAML before it is converted. Lists are checked item by item, so in [0.5, 2] with
// AtMost(1) the error points at the 2. Whatever else is no number passes here and is left to
// ReadInto.
void FieldSchema::CheckBounds(const Node& node) const {
    if (!_least && !_above && !_most) return;
    if (node.IsList()) {
        for (const Node& item : node.Items()) CheckBounds(item);
    }
    if (!node.IsNumber()) return;
    // Compared as floats, so that a bound written as 0.1F admits the value 0.1.
    const auto value = static_cast<float>(node.Number());
    if (_least && value < static_cast<float>(*_least)) node.FailExpecting(fmt::format("at least {:g}", *_least));
    if (_above && value <= static_cast<float>(*_above)) node.FailExpecting(fmt::format("more than {:g}", *_above));
    if (_most && value > static_cast<float>(*_most)) node.FailExpecting(fmt::format("at most {:g}", *_most));
}

TypeSchema::TypeSchema(const std::type_info& type) : _name(TypeName(type)) {}

void TypeSchema::ReadFields(void* object, const Node& node, const Reading& reading) const {
    ContentError problems;
    for (const Node::Entry& entry : node.Entries()) {
        problems.Collect([&] {
            if (ReadField(object, entry, reading)) return;
            entry.key.FailExpecting(fmt::format("a field of {} ({})", _name, fmt::join(FieldNames(), ", ")));
        });
    }
    // Walks up the bases here, not in ReadField, so that the message names the type being read. A
    // field that was written but failed above is found by Find() and not reported again as
    // missing.
    for (const TypeSchema* schema = this; schema != nullptr; schema = schema->_base) {
        for (const auto& field : schema->_fields) {
            if (!field->_required || node.Find(field->_name) != nullptr) continue;
            problems.Add({node.Where(), fmt::format("{} needs the field '{}'", _name, field->_name)});
        }
    }
    problems.ThrowIfAny();
}

bool TypeSchema::ReadField(void* object, const Node::Entry& entry, const Reading& reading) const {
    const std::string& name = entry.key.Text();
    const Node& value = entry.value;
    // Own fields are tried before the base, so a field declared here hides a base field of the
    // same name.
    for (const auto& field : _fields) {
        if (field->_name != name) continue;
        if (field->_required && value.IsNull()) entry.key.Fail(fmt::format("'{}' needs a value", name));
        if (field->_notEmpty && (value.IsList() ? value.Items().empty() : value.IsScalar() && value.Text().empty())) {
            value.Fail(fmt::format("'{}' must not be empty", name));
        }
        // Comes before ReadInto, so that a number out of bounds is not written to the object.
        field->CheckBounds(value);
        field->ReadInto(object, value, reading);
        return true;
    }
    return _base != nullptr && _base->ReadField(_toBase(object), entry, reading);
}

// The base finishes first, so this type's checks and after-loading step can rely on it. All checks
// of this type run, but one problem is enough to skip its after-loading step.
void TypeSchema::FinishLoading(void* object, const Node& node) const {
    if (_base != nullptr) _base->FinishLoading(_toBase(object), node);
    ContentError problems;
    for (const auto& check : _checks) {
        const std::string problem = check(object);
        if (!problem.empty()) problems.Add({node.Where(), fmt::format("{}: {}", _name, problem)});
    }
    problems.ThrowIfAny();
    if (_afterLoading) _afterLoading(object);
}

void TypeSchema::PrepareToStore(void* object) const {
    if (_base != nullptr) _base->PrepareToStore(_toBase(object));
    if (_beforeStoring) _beforeStoring(object);
}

std::vector<std::string_view> TypeSchema::FieldNames() const {
    auto names = _base != nullptr ? _base->FieldNames() : std::vector<std::string_view>();
    for (const auto& field : _fields) names.push_back(field->_name);
    return names;
}

std::vector<std::string_view> TypeSchema::CallNames(CallKind kind) const {
    auto names = _base != nullptr ? _base->CallNames(kind) : std::vector<std::string_view>();
    for (const Callable& callable : _callables) {
        if (callable.kind == kind) names.push_back(callable.name);
    }
    return names;
}

// For a callable Play that takes a text, "Play(door)" gives door, "Play()" an empty text, and
// "Play" or "Player" nothing. One character cannot be both brackets, so the rest has at least 2
// where 2 is subtracted.
std::optional<std::string_view> TypeSchema::Callable::ArgumentIn(CallKind callKind, std::string_view call) const {
    if (callKind != kind || !call.starts_with(name)) return std::nullopt;
    const std::string_view rest = call.substr(name.size());
    if (!takesText) return rest.empty() ? std::optional(rest) : std::nullopt;
    if (!rest.starts_with('(') || !rest.ends_with(')')) return std::nullopt;
    return rest.substr(1, rest.size() - 2);
}

bool TypeSchema::Accepts(CallKind kind, std::string_view call) const {
    for (const Callable& callable : _callables) {
        // Asks whether there is an argument at all; an empty one still counts as a match.
        if (callable.ArgumentIn(kind, call)) return true;
    }
    return _base != nullptr && _base->Accepts(kind, call);
}

bool TypeSchema::Call(void* object, CallKind kind, std::string_view call) const {
    for (const Callable& callable : _callables) {
        if (const auto argument = callable.ArgumentIn(kind, call)) {
            callable.run(object, *argument);
            return true;
        }
    }
    return _base != nullptr && _base->Call(_toBase(object), kind, call);
}

}
