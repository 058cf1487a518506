/*
 * Manages the counted record through which a Ref learns that its object is gone.
 */
#include "engine/core/Object.h"

#include <stdexcept>

namespace lk {

void detail::release(Lifeline* lifeline) {
    if (--lifeline->holders == 0)
        delete lifeline;
}

Object::Object() : _lifeline(new detail::Lifeline) {}

Object::~Object() {
    // Must come before the release, which may free the record.
    expire();
    detail::release(_lifeline);
}

void throwNullRef() {
    throw std::logic_error("used a reference to an object that is gone");
}

} // namespace lk
