#pragma once

#include "shell/loading/LoadingBar.h"

namespace shell {

/// Covers a game scene until it starts, and then tells those who wait for that.
class LoadingPanel final : public LoadingBar {
public:
    static void Describe(Schema<LoadingPanel>& schema) { schema.Base<LoadingBar>(); }

    static inline Ref<LoadingPanel> Singleton;
    static inline Event<> LoadingEnd;

    void End(bool needEvent);

private:
    void OnCreate() override { Singleton = this; }
    void OnStart() override { End(false); }
};

}
