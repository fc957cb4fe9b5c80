// Base of everything the engine owns and can destroy: scene objects, components and assets.
// Each object shares a liveness block with the `Ref<T>` handles that point at it, so a handle
// can tell "null or destroyed" without touching freed memory.
#pragma once

#include <memory>
#include <string>

namespace Engine {

struct Liveness {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// False once the object has been destroyed (deferred or immediate).
    bool IsAlive() const { return _alive; }
    const std::shared_ptr<Liveness>& GetLiveness() const { return _life; }

    /// Marks the object destroyed now (callbacks run at once); its memory goes at the end of
    /// the frame. Destroying a destroyed object or null does nothing.
    static void Destroy(Object* object);
    /// Destroys the object and frees it before returning. For tests and tools.
    static void DestroyImmediate(Object* object);

protected:
    /// Runs the object's destruction; `immediate` frees it at once instead of at frame end.
    virtual void DestroyObject(bool immediate) = 0;
    void MarkDestroyed() {
        _alive = false;
        _life->alive = false;
    }

private:
    std::string _name;
    std::shared_ptr<Liveness> _life;
    /// The object's own copy of `_life->alive`: asking a live object costs no visit to the
    /// shared block, which components switched on and off ask on every switch.
    bool _alive = true;
};

/// True when `object` is set and not destroyed.
inline bool IsAlive(const Object* object) {
    return object != nullptr && object->IsAlive();
}

} // namespace Engine
