/*
 * Takes a model's cell from locked to chosen. SetUpCell opens it at once or leaves it to a timer,
 * and opening it decides whether adverts still gate it. A click then asks for an advert, invokes a
 * model that is bought or can be paid for, or signals the lack of money; a watched advert comes
 * back through OnCellClickFromAd. Unlocks, purchases and advert counts are kept in the
 * preferences, so they outlast the cell, which is rebuilt with its page.
 */
#include "shell/catalogue/cells/ModelCell.h"

#include "model/CreatedObject_SO.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Preferences.h"
#include "platform/render/Sprite.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerUIController.h"
#include "player/controls/JSCustomButton.h"
#include "player/money/PlayerMoney.h"
#include "player/money/PlayerMoney_UI.h"
#include "services/adverts/Ads.h"
#include "services/analytics/AnalyticsEventManager.h"
#include "services/prompts/Review.h"
#include "services/prompts/SpawnVoice.h"
#include "shell/catalogue/ModelsMenuController.h"
#include "shell/levels/ReverseTimer.h"
#include "shell/settings/Language.h"

namespace shell {
namespace {

using player::PlayerMoney;
using player::PlayerMoney_UI;
using services::Ads;
using services::AnalyticsEventManager;
using services::Review;
using services::SpawnVoice;

constexpr int kChoicesBeforeReview = 3;
constexpr int kFlashes = 2;
constexpr float kFlashSeconds = 0.5F;
constexpr Color kFlashColor{1, 0, 0, 1};

}

void ModelCell::Describe(Schema<ModelCell>& schema) {
    schema.Base<ModellCellBase>();
    schema.Field("nameText", &ModelCell::nameText).Required();
    schema.Field("costText", &ModelCell::costText).Required();
    schema.Field("modelIconImage", &ModelCell::modelIconImage).Required();
    schema.Field("_adImage", &ModelCell::_adImage).Required();
    schema.Field("_howMuchRewardsWatchedText", &ModelCell::_howMuchRewardsWatchedText).Required();
}

void ModelCell::OnCreate() {
    // This override replaces the base's, so the base's own set-up has to be called explicitly.
    ModellCellBase::OnCreate();
    _playerUIController = player::PlayerBehaviour::Instance->Require<player::PlayerUIController>();
}

void ModelCell::SetUpCell(const Sprite* modelIcon, const model::CreatedObject_SO& entry) {
    // The base goes first, because the key methods used below read _createdObjectSo.
    ModellCellBase::SetUpCell(modelIcon, entry);
    modelIconImage->SetSprite(modelIcon);
    nameText->SetText(Language::Translate(GetWorld(), entry.ModelName()));
    costText->SetText(fmt::format("{}$", entry.Cost));
    costText->Object().SetActive(entry.Cost > 0);
    _timer->TimerParentName = entry.ModelName();
    // The button stays dead while the timer runs; Open is what turns it on.
    _selectButton->Interactable = false;

    // A saved unlock wins over the delay, so a model's wait is served once and not at each launch.
    if (Saved().HasKey(UnlockedKey())) {
        Open();
    } else if (entry.ModelCellTimerDelay > 0) {
        _timer->SetupTimer(entry.ModelCellTimerDelay);
    } else {
        _timer->HideTimer();
        Open();
    }
}

void ModelCell::OnTimeOut() {
    // Only a timer that has run out writes this key; a cell without a delay opens each time
    // without it.
    Saved().SetInt(UnlockedKey(), 1);
    Open();
}

void ModelCell::Open() {
    _selectButton->Interactable = true;
    CheckForTag();
}

void ModelCell::CheckForTag() {
    const int needed = _createdObjectSo->NeedToWatchRewards;
    if (needed > 0) {
        if (!Saved().HasKey(RewardsKey())) Saved().SetInt(RewardsKey(), 0);
        // With 3 adverts needed, a saved count of 2 keeps the gate and shows 2/3, while a count of
        // 3 lifts it.
        SetGated(Saved().GetInt(RewardsKey()) < needed);
    }
    if (Saved().HasKey(BoughtKey())) costText->Object().SetActive(false);
}

void ModelCell::SetGated(bool gated) {
    _isForAd = gated;
    _adImage->SetActive(gated);
    if (gated) _howMuchRewardsWatchedText->SetText(RewardsText());
}

void ModelCell::OnCellClick() {
    // The gate is tested first, so while it holds neither the price nor an earlier purchase
    // counts.
    if (_isForAd) {
        Ads::Singleton->ModelChoose(*this);
    } else if (Saved().HasKey(BoughtKey())) {
        ModelInvoke();
        Ads::Singleton->JustInter();
        return;
    } else if (PlayerMoney::Instance->HaveEnoughMoney(_createdObjectSo->Cost)) {
        Buy();
        ModelInvoke();
        Ads::Singleton->JustInter();
    } else {
        if (SpawnVoice::Instance) SpawnVoice::Instance->NoMoneyVoice();
        FlashNotEnoughMoney();
    }
    _playerUIController->ShootButton->Object().SetActive(true);
}

void ModelCell::OnCellClickFromAd() {
    SetGated(Saved().Increment(RewardsKey()) < _createdObjectSo->NeedToWatchRewards);
    // The advert that completes the count also chooses the model, with no second click; earlier
    // ones only move the counter.
    if (!_isForAd) ModelInvoke();

    const Sprite* icon = modelIconImage->GetSprite();
    AnalyticsEventManager::OnEvent("Reward", _createdObjectSo->ModelName(), RewardsText());
    // The icon can be null, since a sub-category's page also makes cells for entries without one.
    AnalyticsEventManager::OnEvent("Reward", "WhatReward", icon != nullptr ? icon->Name() : "");
}

void ModelCell::Buy() {
    PlayerMoney::Instance->RemoveMoney(_createdObjectSo->Cost);
    costText->Object().SetActive(false);
    const PlayerMoney_UI& purse = *PlayerMoney_UI::Instance;
    // A cost of 0 makes no sound but is still saved as bought below, so the next click takes the
    // bought branch.
    if (_createdObjectSo->Cost != 0) purse.NoMoneySound->PlayOneShot(purse.BuyClip);
    Saved().SetInt(BoughtKey(), 1);
}

void ModelCell::ModelInvoke() {
    ModelsMenuController& catalogue = *ModelsMenuController::Instance;
    // The key names no model, so the arrow to the shoot button appears once for the whole
    // catalogue, at the first model chosen.
    if (!Saved().HasKey("TutorialToShoot")) {
        catalogue.TutorailArrowToShootButton->SetActive(true);
        Saved().SetInt("TutorialToShoot", 1);
    }
    catalogue.TutorialArrowToModelsMenuButton->SetActive(false);
    OnCellSelected.Raise(*_createdObjectSo);

    AnalyticsEventManager::OnEvent("ModelIsChosen", "whatModel", _createdObjectSo->Name());
    // The count is saved and covers choices of all models. The test for equality asks at one value
    // only, where a "not less than" would ask at each later choice too. The count rises even when
    // there is no Review.
    if (Saved().Increment("ModelIsChosen") == kChoicesBeforeReview && Review::Instance) Review::Instance->OnReview();
    catalogue.CloseModelsMenu();
}

// A task, so that closing the catalogue in mid-flash does not leave the money red.
Task ModelCell::FlashNotEnoughMoney() {
    const Ref<PlayerMoney_UI> purse = PlayerMoney_UI::Instance;
    purse->NoMoneySound->PlayOneShot(purse->NoMoneySound->Clip);
    // Two flashes of half a second red and half a second white take 2 seconds in all, and the last
    // colour set is white.
    for (int flash = 0; flash < kFlashes; ++flash) {
        purse->PlayerMoneyText->Tint = kFlashColor;
        co_await Seconds(kFlashSeconds);
        purse->PlayerMoneyText->Tint = kWhite;
        co_await Seconds(kFlashSeconds);
    }
}

std::string ModelCell::RewardsText() const {
    return fmt::format("{}/{}", Saved().GetInt(RewardsKey()), _createdObjectSo->NeedToWatchRewards);
}

Preferences& ModelCell::Saved() const { return GetWorld().Get<Preferences>(); }

// The three keys take their names from different places: the entry, its model name and the root of
// its model. Changing one of these names makes the cell forget what was saved under it.
std::string ModelCell::UnlockedKey() const { return "Cell" + _createdObjectSo->Name() + "unlocked"; }

// The name is used untranslated, so the count survives a change of language.
std::string ModelCell::RewardsKey() const { return "RewardsWatched" + _createdObjectSo->ModelName(); }

// Entries whose models have the same root name share one purchase.
std::string ModelCell::BoughtKey() const { return "CellBuyed" + _createdObjectSo->Model()->Root().name; }

}
