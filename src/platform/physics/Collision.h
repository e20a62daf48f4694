#pragma once

namespace platform {

class Collider;

/// A contact that has just begun, as one of its two sides sees it. Valid during the callback only.
struct Collision {
    Collider& own;
    Collider& other;
};

}
