#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/assets/Read.h"

namespace platform {

/// One designer field, and the values that it accepts.
class FieldSchema {
public:
    explicit FieldSchema(std::string_view name) : _name(name) {}
    virtual ~FieldSchema() = default;

    /// The bounds hold for a number, and for each number of a vector or list.
    FieldSchema& AtLeast(double least);
    FieldSchema& Above(double bound);
    FieldSchema& AtMost(double most);
    /// It must be written, and not as `~`.
    FieldSchema& Required();
    /// A required list or text with something in it.
    FieldSchema& NotEmpty();

private:
    friend class TypeSchema;

    virtual void ReadInto(void* object, const Node& node, const Reading& reading) const = 0;
    void CheckBounds(const Node& node) const;

    std::string_view _name;
    std::optional<double> _least;
    std::optional<double> _above;
    std::optional<double> _most;
    bool _required = false;
    bool _notEmpty = false;
};

/// What a type has declared to designers, with the type itself erased. Schema<T> fills it in.
class TypeSchema {
public:
    /// An action is bound to events by scenes and clips; a command is run by a designer.
    enum class CallKind { Action, Command };

    explicit TypeSchema(const std::type_info& type);

    const std::string& Name() const { return _name; }

    /// Reads the fields that `node` gives and leaves the others as they are. Throws with every problem found.
    void ReadFields(void* object, const Node& node, const Reading& reading) const;
    /// Runs the type's own checks, once every field is read, and then its after-loading step.
    void FinishLoading(void* object, const Node& node) const;
    /// Runs the type's before-storing step, which brings its fields up to date with what it holds.
    void PrepareToStore(void* object) const;

    std::vector<std::string_view> CallNames(CallKind kind) const;
    /// `call` is a name, or "Name(argument)" for an action that takes a text.
    bool Accepts(CallKind kind, std::string_view call) const;
    /// False if there is no such action or command.
    bool Call(void* object, CallKind kind, std::string_view call) const;

protected:
    struct Callable {
        CallKind kind;
        std::string_view name;
        bool takesText;
        std::function<void(void*, std::string_view)> run;

        /// The argument that `call` gives it, empty if it takes none. Nothing if `call` is not meant for it.
        std::optional<std::string_view> ArgumentIn(CallKind callKind, std::string_view call) const;
    };

    std::vector<std::unique_ptr<FieldSchema>> _fields;
    std::vector<Callable> _callables;
    std::vector<std::function<std::string(const void*)>> _checks;
    std::function<void(void*)> _afterLoading;
    std::function<void(void*)> _beforeStoring;
    const TypeSchema* _base = nullptr;
    void* (*_toBase)(void*) = nullptr;

private:
    bool ReadField(void* object, const Node::Entry& entry, const Reading& reading) const;
    std::vector<std::string_view> FieldNames() const;

    std::string _name;
};

}
