#pragma once

#include <memory>

namespace tools {

/// Gives a value a weak address that follows it when it is moved and expires when it is destroyed. A copy is a new
/// value with an address of its own.
class Relocatable {
public:
    using Address = std::weak_ptr<Relocatable*>;

    Address WeakAddress() {
        if (!_cell) {
            _cell = std::make_shared<Relocatable*>(this);
        }
        return _cell;
    }

    template <class T>
    static T* Resolve(const Address& address) {
        const auto cell = address.lock();
        return cell ? static_cast<T*>(*cell) : nullptr;
    }

protected:
    Relocatable() = default;
    Relocatable(const Relocatable&) {}
    Relocatable(Relocatable&& other) noexcept { *this = std::move(other); }
    Relocatable& operator=(const Relocatable&) { return *this; }
    Relocatable& operator=(Relocatable&& other) noexcept {
        _cell = std::move(other._cell);
        if (_cell) {
            *_cell = this;
        }
        return *this;
    }
    ~Relocatable() = default;

private:
    std::shared_ptr<Relocatable*> _cell;
};

}  // namespace tools
