#pragma once
// References that empty themselves. Anything that can be pointed at derives from Tracked; a Ref to it
// reads as empty from the moment it is destroyed, so no component can hold a dangling pointer.

#include <memory>
#include <typeinfo>
#include <vector>

namespace nl {

class Component;

class Tracked {
public:
    Tracked() : life_(std::make_shared<Tracked*>(this)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *life_ = nullptr; }

    /// False once destroyed, even while the memory is kept until the end of the frame.
    bool alive() const { return *life_ != nullptr; }

protected:
    void markDead() { *life_ = nullptr; }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<Tracked*> life_;
};

/// Stops the program: an empty reference was used. Says which type, and which component held it.
[[noreturn]] void fatalEmptyRef(const std::type_info& type, const Component* owner);

namespace detail {
/// The component whose constructor is running, so that its reference fields know their owner.
Component*& constructingComponent();
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() : owner_(detail::constructingComponent()) {}
    Ref(T* p) : Ref() { reset(p); }   // NOLINT: a pointer converts to a reference
    Ref(T& p) : Ref() { reset(&p); }  // NOLINT
    Ref(const Ref& o) : life_(o.life_), owner_(detail::constructingComponent()) {}
    Ref& operator=(const Ref& o) {
        life_ = o.life_;
        return *this;
    }
    Ref& operator=(T* p) {
        reset(p);
        return *this;
    }
    Ref& operator=(T& p) {
        reset(&p);
        return *this;
    }

    void reset(T* p = nullptr) {
        if (p)
            life_ = static_cast<const Tracked*>(p)->life_;
        else
            life_.reset();
    }

    T* get() const { return life_ && *life_ ? static_cast<T*>(*life_) : nullptr; }
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* p = get();
        if (!p) fatalEmptyRef(typeid(T), owner_);
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(const Ref& o) const { return get() == o.get(); }

private:
    std::shared_ptr<Tracked*> life_;
    const Component* owner_;
};

/// A reference the scene must set. One left unset is reported when the scene loads.
class RequiredField {
public:
    virtual ~RequiredField() = default;
    virtual bool isSet() const = 0;
    virtual const std::type_info& type() const = 0;
};

namespace detail {
void registerRequired(const RequiredField* field);
}

template <class T>
class Required : public Ref<T>, public RequiredField {
public:
    Required() { detail::registerRequired(this); }
    Required(T* p) : Ref<T>(p) { detail::registerRequired(this); }  // NOLINT
    Required(T& p) : Ref<T>(p) { detail::registerRequired(this); }  // NOLINT
    Required(const Required& o) : Ref<T>(o) { detail::registerRequired(this); }
    using Ref<T>::operator=;
    Required& operator=(const Required& o) {
        Ref<T>::operator=(o);
        return *this;
    }
    bool isSet() const override { return this->get() != nullptr; }
    const std::type_info& type() const override { return typeid(T); }
};

}  // namespace nl
