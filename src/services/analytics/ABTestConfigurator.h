#pragma once

#include "Prelude.h"

namespace services {

/// Draws the install's version in an A/B test, once, and keeps it. No test is running, so no scene holds one.
class ABTestConfigurator final : public Component {
public:
    static void Describe(Schema<ABTestConfigurator>& schema);

    /// Adds one to `object` and divides into `test` versions.
    static ABTestConfigurator& Create(SceneObject& object, int test);

    /// Does nothing for fewer than two versions, or once a version is given.
    void ABTestDivide(int howMuchVersionsForABTest);
    /// From 1; 0 while none is given.
    int WhatVersion() const;
};

}
