/*
 * Gives each Referable a counter and raises it on expiry, so that a Lifetime holding the old value
 * reads as dead. The counter then goes to a later Referable with its value kept.
 */
#include "platform/core/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "platform/core/TypeName.h"

namespace platform {
namespace {

struct Counters {
    std::deque<uint32_t> all;  // a deque, so that growing moves none
    std::vector<uint32_t*> unused;
};

Counters& TheCounters() {
    static auto* counters = new Counters;  // never freed: static Refs are read until the process ends
    return *counters;
}

uint32_t* TakeCounter() {
    Counters& counters = TheCounters();
    if (counters.unused.empty()) return &counters.all.emplace_back(0);
    uint32_t* counter = counters.unused.back();
    counters.unused.pop_back();
    return counter;
}

}

Referable::Referable() : _counter(TakeCounter()) {}

Referable::~Referable() { Expire(); }

void Referable::Expire() {
    // The destructor comes here again after an early Expire; listing the counter twice would let
    // two objects share it.
    if (_counter == nullptr) return;
    // A counter at 4 becomes 5: old Refs still hold 4, and the next owner starts at 5.
    ++*_counter;
    TheCounters().unused.push_back(_counter);
    _counter = nullptr;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error("used an empty reference to a " + name);
}

}
