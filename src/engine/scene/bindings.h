#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/text_value.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/node.h"

// What a component offers to prefabs, by name:
//
//   void RewardRow::Bind(Bindings& bindings) {
//       BIND_FIELD(m_Icon);      // <Sprite bind="m_Icon"/>; a Ref to a node or a component, or a vector of them
//       BIND_FIELD(DelayTime);   // <Script class="RewardRow" DelayTime="0.5"/>; anything that ParseValue reads
//   }
//   REGISTER_SCRIPT(RewardRow);  // <Node script="RewardRow">
//
// Bound fields are also what a clone takes over from its source.
class Bindings {
public:
    // How to treat one type of field.
    struct FieldType {
        bool (*SetFromNode)(void* field, Node& node);             // Null for values. Appends to a vector.
        bool (*SetFromText)(void* field, std::string_view text);  // Null for references.
        void (*Copy)(void* field, const void* source, const CloneMap& map);
    };
    struct BoundField {
        std::string_view Name;
        void* Address;
        const FieldType* Type;
    };

    explicit Bindings(Component& component) { component.Bind(*this); }

    // Names are literals: they are not copied.
    template <class T>
    void Field(std::string_view name, T& field) {
        m_Fields.push_back({name, &field, &Access<T>::Type});
    }

    const std::vector<BoundField>& Fields() const { return m_Fields; }
    const BoundField* FindField(std::string_view name) const;

private:
    template <class T>
    struct Access {
        static bool SetFromText(void* field, std::string_view text) {
            return ParseValue(text, *static_cast<T*>(field));
        }
        static void Copy(void* field, const void* source, const CloneMap&) {
            *static_cast<T*>(field) = *static_cast<const T*>(source);
        }
        static constexpr FieldType Type{nullptr, SetFromText, Copy};
    };

    template <class T>
    struct Access<Ref<T>> {
        static bool SetFromNode(void* field, Node& node) {
            Ref<T>& reference = *static_cast<Ref<T>*>(field);
            if constexpr (std::is_same_v<T, Node>)
                reference = &node;
            else
                reference = node.Get<T>();
            return static_cast<bool>(reference);
        }
        static void Copy(void* field, const void* source, const CloneMap& map) {
            map.Redirect(*static_cast<Ref<T>*>(field) = *static_cast<const Ref<T>*>(source));
        }
        static constexpr FieldType Type{SetFromNode, nullptr, Copy};
    };

    template <class T>
    struct Access<std::vector<Ref<T>>> {
        using List = std::vector<Ref<T>>;
        static bool SetFromNode(void* field, Node& node) {
            return Access<Ref<T>>::SetFromNode(&static_cast<List*>(field)->emplace_back(), node);
        }
        static void Copy(void* field, const void* source, const CloneMap& map) {
            for (Ref<T>& reference : *static_cast<List*>(field) = *static_cast<const List*>(source))
                map.Redirect(reference);
        }
        static constexpr FieldType Type{SetFromNode, nullptr, Copy};
    };

    std::vector<BoundField> m_Fields;
};

#define BIND_FIELD(field) bindings.Field(#field, field)

// Makes a component class known to prefabs under its name.
class ScriptClass {
public:
    using Attach = Component& (*)(Node&);

    ScriptClass(std::string_view name, Attach attach);
    static Attach Find(std::string_view name);
};

// A class that names a layout by a WindowPath is a window: core/ registers it, with its lifetime, by REGISTER_WINDOW.
template <class Class>
concept NamesAWindowPath = requires {
    Class::WindowPath;
};

#define REGISTER_SCRIPT(Class)                                                                        \
    static_assert(!NamesAWindowPath<Class>, #Class " is a window: register it with REGISTER_WINDOW"); \
    REGISTER_WINDOW_SCRIPT(Class)
#define REGISTER_WINDOW_SCRIPT(Class) \
    static const ScriptClass ScriptClassOf##Class(#Class, [](Node& node) -> Component& { return node.Add<Class>(); })
