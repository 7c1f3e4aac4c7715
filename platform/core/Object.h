#pragma once
// Base of everything the world owns, and the weak handle that outlives it safely.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared by an object and every handle to it; outlives the object so handles can tell.
struct LifeToken {
    bool destroyed = false;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Reads as destroyed from the moment Destroy is called, although memory lives to the frame's end.
    bool IsDestroyed() const { return life_->destroyed; }
    uint64_t GetInstanceID() const { return id_; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

protected:
    void MarkDestroyed() { life_->destroyed = true; }
    // Handles taken before read as dead; the instance ID stays (see World::RenewLife).
    void RenewLifeToken();
    friend class World;

private:
    std::shared_ptr<LifeToken> life_;
    uint64_t id_;
};

// A weak handle: false once its object is destroyed. Raw pointers live only within a call.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}  // NOLINT
    Ptr(T* p) : p_(p), life_(p ? p->lifeToken() : nullptr) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ptr(const Ptr<U>& o) : p_(o.raw()), life_(o.token()) {}  // NOLINT

    bool alive() const { return p_ && life_ && !life_->destroyed; }
    explicit operator bool() const { return alive(); }
    T* get() const { return alive() ? p_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() {
        p_ = nullptr;
        life_.reset();
    }

    // Same object, whether or not it is still alive.
    bool operator==(const Ptr& o) const { return p_ == o.p_ && life_ == o.life_; }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return !alive(); }

    T* raw() const { return p_; }
    const std::shared_ptr<LifeToken>& token() const { return life_; }

    template <class U>
    Ptr<U> As() const {
        return Ptr<U>(dynamic_cast<U*>(get()));
    }

private:
    T* p_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

// The engine's "live object" test for raw pointers that a call was just handed.
inline bool IsAlive(const Object* o) { return o && !o->IsDestroyed(); }

}  // namespace engine
