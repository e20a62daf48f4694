#pragma once

#include <map>
#include <string>

#include "support/Playtest.h"

namespace support {

/// Notes what a player gets to see and do, so that a random one cannot pass by never getting anywhere.
class Feats final : public Referable {
public:
    /// How often each was begun.
    using Tally = std::map<std::string, int>;

    /// All that there is to reach.
    static std::vector<std::string> All();

    Feats(Playtest& game, Tally& tally);

    /// Notes what is going on now.
    void Look();

private:
    void Note(const std::string& feat, bool isGoingOn);

    Playtest& _game;
    Tally& _tally;
    std::map<std::string, bool> _isGoingOn;
    Ref<Scene> _scene;
};

}
