// The part of Ads that knows who receives what. A receiver that has gone by the end of its advert gets nothing.

#include "creatures/combat/BotsSettings.h"
#include "modes/coins/Roulette.h"
#include "modes/coins/RouletteController.h"
#include "modes/pickups/PickableItem.h"
#include "player/tools/GravityGunRaycast.h"
#include "services/adverts/Ads.h"
#include "services/vote/VoteContoller.h"
#include "shell/catalogue/cells/ModellCellBase.h"

namespace services {
namespace {

using creatures::BotsSettings;
using player::GravityGunRaycast;

// Vote and Grant both build the kind here, so the two spellings cannot drift apart: item 2 is
// "Vote2" in each.
std::string VoteKind(int item) { return fmt::format("Vote{}", item); }

}

void Ads::Vote(int item) { Reward(VoteKind(item)); }

void Ads::ModelChoose(shell::ModellCellBase& cell) {
    // The cell is kept only when Reward returns true. Otherwise an earlier cell stays in place.
    if (Reward("ModelChoose")) _cellBase = cell;
}

void Ads::PickItemAd(modes::PickableItem& pickableItem, const Template* model,
                     const model::CreatedObject_SO& createdObjectSo) {
    // Returning here keeps the three fields below in step, all from one request. Grant relies on
    // that: it tests only _pickableItem before it dereferences _createdObjectSo.
    if (!Reward("PickItem")) return;
    _pickableItem = pickableItem;
    _model = model;
    // Only the address is kept, so the object must still exist when Grant runs.
    _createdObjectSo = &createdObjectSo;
}

void Ads::ReceiveMoneyFromRoulette() { Reward("Roulette"); }

void Ads::AgressiveBotsSwitcher() { Reward("AgressiveBots"); }

void Ads::DeleteModel() { Reward("DeleteModel"); }

void Ads::AttackAll() { Reward("AttackAll"); }

void Ads::RespawnTD() { Reward("RespawnTD"); }

// Finds the receiver by comparing the kind with the strings that the methods above pass to Reward.
// A string changed in one place only would match nothing, without any error.
void Ads::Grant(std::string_view kind) {
    // The item number is not parsed out of the kind but found by trial, so only items below
    // kItemCount can match.
    for (int item = 0; item < VoteContoller::kItemCount; ++item) {
        if (kind == VoteKind(item) && _voteContoller) _voteContoller->ChangeProcent(item);
    }
    const Ref<GravityGunRaycast>& gun = GravityGunRaycast::Instance;
    if (kind == "ModelChoose" && _cellBase) _cellBase->OnCellClickFromAd();
    if (kind == "Roulette" && modes::Roulette::Singelton) modes::Roulette::Singelton->ReceieveReward();
    if (kind == "PickItem" && _pickableItem) _pickableItem->PickItem(_model, *_createdObjectSo, false);
    if (kind == "AgressiveBots" && BotsSettings::Instance) BotsSettings::Instance->Switch();
    if (kind == "DeleteModel" && gun) gun->DeleteModelWithoutAd();
    if (kind == "AttackAll" && gun) gun->AllAttackWithoutAd();
}

void Ads::CloseRoulette() {
    if (const auto& controller = modes::RouletteController::Instance)
        controller->Roulette->ExitTheRoulettePanelInterEnd();
}

}
