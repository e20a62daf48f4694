#pragma once

#include "platform/outside/adverts/HouseAdverts.h"

namespace support {

enum class AdvertSupply {
    None,     // no full-screen advert is ever ready
    House,    // as for a player
    Failing,  // they are ready as for a player, and then fail to show
};

/// The house adverts, with a supply that the test decides. The consent question and the banner are always the real
/// ones.
class ScriptedAdverts final : public platform::HouseAdverts {
public:
    ScriptedAdverts(platform::World& world, const AdvertSupply& supply) : HouseAdverts(world), _supply(supply) {}

    bool IsReady(platform::AdKind kind) const override {
        return _supply != AdvertSupply::None && HouseAdverts::IsReady(kind);
    }

    void Show(platform::AdKind kind) override {
        if (_supply == AdvertSupply::Failing) return FailToShow(kind);
        HouseAdverts::Show(kind);
    }

private:
    const AdvertSupply& _supply;
};

}
