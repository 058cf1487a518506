#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace lk {

struct CaiYaoVO;

/// What the kitchen needs to know of a customer. The implementer is also an Object, by another base.
class CookCustomer {
public:
    [[nodiscard]] virtual std::string customerName() const = 0;
    /// On the way out, so that cooking for it is pointless.
    [[nodiscard]] virtual bool isLeaving() const = 0;

protected:
    ~CookCustomer() = default;
};

/// A weak reference to a customer, which still knows the name once the customer is gone.
class CustomerRef {
public:
    CustomerRef() = default;
    template <class Customer>
    CustomerRef(Customer* customer)
        : _object(customer), _customer(customer), _name(customer ? customer->customerName() : std::string{}) {}

    /// The customer as its own class, or null once it is destroyed.
    template <class Customer = CookCustomer>
    [[nodiscard]] Customer* get() const {
        return _object ? static_cast<Customer*>(_customer) : nullptr;
    }
    [[nodiscard]] const std::string& name() const { return _name; }

private:
    Ref<Object> _object;
    CookCustomer* _customer = nullptr;
    std::string _name;
};

/// An order in the cook queue.
struct CookItemVO {
    std::shared_ptr<CaiYaoVO> caiyao;
    CustomerRef cookFor;
    /// Cooked from quality stock; known once the cooking starts.
    bool isHighQuality = false;
};

} // namespace lk
