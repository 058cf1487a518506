#pragma once

#include <memory>

namespace lk {

/// Makes a T, owns it, and keeps it in its GameFacade slot for exactly as long as it lives.
///
///     Registered<CdModel> _cd{GameFacade::mCd};
template <class T>
class Registered {
public:
    template <class... Args>
    explicit Registered(T*& slot, Args&&... args)
        : _slot(slot), _object(std::make_unique<T>(std::forward<Args>(args)...)) {
        _slot = _object.get();
    }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;
    ~Registered() {
        // Its members may still reach it through the slot as they go.
        _object.reset();
        _slot = nullptr;
    }

    T& operator*() const { return *_object; }
    T* operator->() const { return _object.get(); }

private:
    T*& _slot;
    std::unique_ptr<T> _object;
};

} // namespace lk
