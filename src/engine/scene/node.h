#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/ref.h"
#include "base/types.h"
#include "base/vector_math.h"
#include "engine/scene/component.h"

// What a camera or a ray may select nodes by. A node is on its parent's layer unless it names its own.
enum class Layer : u8 { Inherit, World, Ui, Fish, Background, Preview };

// Which placement stays as it is when a node changes parent.
enum class Keep { Local, World };

// One element of the scene tree: a name, a placement, children and components. Keep one as a Ref<Node>.
class Node final : public Referable {
public:
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    // A deep copy. References that components have bound to nodes inside this one point into the copy.
    Ref<Node> Clone(Ref<Node> parent = {}) const;
    // Empties all handles and leaves the parent at once; the memory lasts until the end of the frame, so code may go
    // on after destroying its own window.
    void Destroy();
    void DestroyAfter(f32 seconds);
    void DestroyChildren();
    bool IsDestroyed() const { return m_Destroyed; }
    // For pools: empties every handle to this node, as if it had been replaced by a new one.
    void Recycle() { RenewRefs(); }

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // The names from the root down, for messages.
    std::string Path() const;

    bool IsActive() const { return m_Active; }
    bool IsActiveInTree() const { return m_ActiveInTree; }
    void SetActive(bool active);
    Layer GetLayer() const;
    void SetLayer(Layer layer) { m_Layer = layer; }

    // The tree.

    Node* Parent() const { return m_Parent; }
    void SetParent(Ref<Node> parent, Keep keep = Keep::Local);
    // True also for the node itself.
    bool IsInside(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    // A copy of the list, so the loop may destroy or move children.
    std::vector<Node*> Children() const { return m_Children; }
    // The list itself, for per-frame walks that do not change the tree.
    std::span<Node* const> ChildSpan() const { return m_Children; }

    // A path is names joined by "/"; the empty path is the node itself. Inactive nodes are found too. Find and Child
    // report a miss as a content error, their Try forms do not.
    Ref<Node> Find(std::string_view path) const;
    Ref<Node> TryFind(std::string_view path) const;
    Ref<Node> Child(int index) const;
    Ref<Node> TryChild(int index) const;
    template <class T>
    Ref<T> Find(std::string_view path) const;
    template <class T>
    Ref<T> TryFind(std::string_view path) const;

    static std::span<Node* const> Roots();
    // The path starts with the name of a root.
    static Ref<Node> FindRoot(std::string_view path);
    static Ref<Node> TryFindRoot(std::string_view path);
    // A persistent root outlives ClearScene.
    void SetPersistent(bool persistent = true) { m_Persistent = persistent; }
    static void ClearScene();
    // Changes whenever any node is added, removed, moved in the tree, shown or hidden, or gains or loses a component.
    static u64 TreeVersion();

    // Placement. Angles are degrees; Euler angles turn about z, then x, then y.

    const Vec3& Position() const { return m_Position; }
    void SetPosition(const Vec3& position);
    const Quat& Rotation() const { return m_Rotation; }
    void SetRotation(const Quat& rotation);
    Vec3 Euler() const;
    void SetEuler(const Vec3& degrees);
    // The turn about z, counter-clockwise on screen, from 0 to 360.
    f32 Angle() const { return Euler().z; }
    void SetAngle(f32 degrees) { SetEuler({0, 0, degrees}); }
    const Vec3& Scale() const { return m_Scale; }
    void SetScale(const Vec3& scale);
    void SetScale(f32 scale) { SetScale(Vec3(scale)); }

    Vec3 WorldPosition() const { return Vec3(WorldMatrix()[3]); }
    void SetWorldPosition(const Vec3& position);
    Quat WorldRotation() const;
    void SetWorldRotation(const Quat& rotation);
    // Exact as long as no ancestor is both turned and scaled unevenly.
    Vec3 WorldScale() const;
    void SetWorldScale(const Vec3& scale);
    Vec3 ToWorld(const Vec3& localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    // An axis that is scaled to zero reads as 0.
    Vec3 ToLocal(const Vec3& worldPoint) const;
    const Mat4& WorldMatrix() const {
        if (m_Moved)
            UpdateWorldMatrix();
        return m_WorldMatrix;
    }

    // Components. The Get forms answer empty when there is none.

    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T& GetOrAdd();
    template <class T>
    Ref<T> Get() const;
    // These three look at this node first, and at inactive nodes too.
    template <class T>
    Ref<T> GetInChildren() const;
    template <class T>
    Ref<T> GetInParents() const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const;
    std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }

    // Calls visit(Node&) on this node and all below it, parents first. The visitor must not change the tree.
    template <class Visitor>
    void Visit(Visitor&& visit) const;

private:
    friend class Cloner;
    friend class Component;
    friend class Engine;
    friend class Prefab;
    friend class PrefabBuilder;

    // A dormant node belongs to a prefab or a half-made clone: it is in no scene and its hooks do not run.
    Node(std::string name, Node* parent, bool dormant);
    Node(const Node&) = delete;
    ~Node();

    std::vector<Node*>* Siblings() const;
    void Detach();
    void AttachTo(Node* parent);
    void Adopt(std::unique_ptr<Component> component);
    void Discard(Component& component);
    void Wake(Node* parent);
    void RefreshActive();
    void RefreshActiveFlags();
    void MarkMoved();
    void UpdateWorldMatrix() const;
    void ReportMissingComponent(const std::type_info& type) const;
    static void FreeDestroyed();

    std::string m_Name;
    Node* m_Parent = nullptr;
    std::vector<Node*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Vec3 m_Position{0};
    Quat m_Rotation{1, 0, 0, 0};
    Vec3 m_Scale{1};
    mutable Mat4 m_WorldMatrix{1};
    mutable bool m_Moved = true;
    Layer m_Layer = Layer::Inherit;
    bool m_Active = true;
    bool m_ActiveInTree = false;
    bool m_Dormant = false;
    bool m_Persistent = false;
    bool m_Destroyed = false;
};

Quat RotationFromEuler(const Vec3& degrees);
// Each angle lies from 0 to 360.
Vec3 EulerFromRotation(const Quat& rotation);

template <class T>
Ref<T> Node::Find(std::string_view path) const {
    const Ref<Node> node = Find(path);
    if (!node)
        return {};
    const Ref<T> component = node->Get<T>();
    if (!component)
        node->ReportMissingComponent(typeid(T));
    return component;
}

template <class T>
Ref<T> Node::TryFind(std::string_view path) const {
    const Ref<Node> node = TryFind(path);
    return node ? node->Get<T>() : Ref<T>();
}

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    static_cast<Component&>(added).m_MakeClone = &MakeCloneOf<T>;
    Adopt(std::move(component));
    return added;
}

template <class T>
T& Node::GetOrAdd() {
    const Ref<T> present = Get<T>();
    return present ? *present.Get() : Add<T>();
}

template <class T>
Ref<T> Node::Get() const {
    for (const auto& component : m_Components)
        if (T* match = dynamic_cast<T*>(component.get()))
            return match;
    return {};
}

template <class T>
Ref<T> Node::GetInChildren() const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < m_Children.size(); ++i)
        found = m_Children[i]->GetInChildren<T>();
    return found;
}

template <class T>
Ref<T> Node::GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !m_Parent ? own : m_Parent->GetInParents<T>();
}

template <class T>
std::vector<Ref<T>> Node::GetAllInChildren() const {
    std::vector<Ref<T>> found;
    Visit([&](const Node& node) {
        for (const auto& component : node.m_Components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
    });
    return found;
}

template <class Visitor>
void Node::Visit(Visitor&& visit) const {
    visit(const_cast<Node&>(*this));
    for (const Node* child : m_Children)
        child->Visit(visit);
}
