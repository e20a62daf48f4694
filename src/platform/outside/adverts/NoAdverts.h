#pragma once

#include "platform/outside/adverts/Adverts.h"

namespace platform {

/// For a run that nobody watches: a service that never starts, and so asks nothing and has nothing to show.
class NoAdverts final : public Adverts {
public:
    void Start(const Referable& /*owner*/, AdStartOptions /*options*/) override {}
    void ResetConsent() override {}

    bool IsReady(AdKind /*kind*/) const override { return false; }
    void Show(AdKind /*kind*/) override {}
    std::unique_ptr<BannerView> CreateBottomBanner() override { return nullptr; }
};

}
