#pragma once

#include "platform/assets/TypeSchema.h"
#include "platform/core/TypeName.h"

namespace platform {

template <class T>
const TypeSchema& SchemaOf();

/// Where a component, record or asset type declares, once, all that designers see of it:
/// `static void Describe(Schema<T>& schema)`. Loading, checking and binding all come from that.
template <class T>
class Schema : public TypeSchema {
public:
    Schema() : TypeSchema(typeid(T)) {}

    /// A field that content may set. Its default is the member's own initial value.
    template <class Member, class Class>
    FieldSchema& Field(std::string_view name, Member Class::*member) {
        _fields.emplace_back(new MemberField<Member>(name, member));
        return *_fields.back();
    }

    /// A method that a scene may bind to an event, or a clip may call by name. It may take one `string_view`.
    void Action(std::string_view name, auto method) { AddCallable(CallKind::Action, name, method); }

    /// A method that a designer runs from the command line.
    void Command(std::string_view title, auto method) { AddCallable(CallKind::Command, title, method); }

    /// Takes over all that a base class has declared.
    template <class Parent>
    void Base() {
        _base = &SchemaOf<Parent>();
        _toBase = [](void* object) -> void* { return static_cast<Parent*>(static_cast<T*>(object)); };
    }

    /// A rule over several fields: `check(const T&)` returns what is wrong, or an empty text.
    void Check(auto check) {
        _checks.emplace_back(
            [check](const void* object) -> std::string { return std::invoke(check, *static_cast<const T*>(object)); });
    }

    /// For a component: its object must also carry an `Other`.
    template <class Other>
    void Needs() {
        Check([](const T& component) {
            const bool present = component.template GetComponent<Other>() != nullptr;
            return present ? std::string() : "its object needs a " + TypeName(typeid(Other));
        });
    }

    void AfterLoading(auto method) { _afterLoading = Erased(method); }
    void BeforeStoring(auto method) { _beforeStoring = Erased(method); }

private:
    template <class Member>
    class MemberField final : public FieldSchema {
    public:
        MemberField(std::string_view name, Member T::*member) : FieldSchema(name), _member(member) {}

    private:
        void ReadInto(void* object, const Node& node, const Reading& reading) const override {
            Read(node, static_cast<T*>(object)->*_member, reading);
        }

        Member T::*_member;
    };

    template <class Method>
    void AddCallable(CallKind kind, std::string_view name, Method method) {
        constexpr bool kTakesText = !std::invocable<Method, T&>;
        const auto run = [method](void* object, [[maybe_unused]] std::string_view text) {
            if constexpr (kTakesText) {
                std::invoke(method, *static_cast<T*>(object), text);
            } else {
                std::invoke(method, *static_cast<T*>(object));
            }
        };
        _callables.push_back({kind, name, kTakesText, run});
    }

    static std::function<void(void*)> Erased(auto method) {
        return [method](void* object) { std::invoke(method, *static_cast<T*>(object)); };
    }
};

template <class T>
concept Described = requires(Schema<T>& schema) {
    T::Describe(schema);
};

/// The schema of a type; an empty one if it has no `Describe` of its own.
template <class T>
const TypeSchema& SchemaOf() {
    static const Schema<T> schema = [] {
        Schema<T> described;
        if constexpr (Described<T>) T::Describe(described);
        return described;
    }();
    return schema;
}

/// A record is written as a map of its fields.
template <Described T>
void Read(const Node& node, T& record, const Reading& reading) {
    SchemaOf<T>().ReadFields(&record, node, reading);
    SchemaOf<T>().FinishLoading(&record, node);
}

}
