/*
 * Plays at random from a seed. Play draws one whim after another by weight; whims put touches and
 * keys into `_paws`, and Wait carries them out frame by frame, checking the invariants and noting
 * feats as it goes. Every choice is drawn from `_random`, so the order of the draws is part of
 * what a seed means: one more draw anywhere changes all that follows.
 */
#include "playthroughs/monkey/Monkey.h"

#include <numeric>

#include "platform/device/Input.h"
#include "platform/ui/desk/KeyBinding.h"
#include "platform/ui/widgets/Button.h"
#include "playthroughs/monkey/Invariants.h"
#include "shell/levels/LevelButton.h"
#include "support/Catalogue.h"

namespace support {
namespace {

constexpr int kFramesBetweenChecks = 12;
constexpr float kLeavingWeight = 0.05F;  // or no scene would last long enough to get crowded

constexpr std::array kScreenSizes{PixelSize{1280, 720}, PixelSize{1200, 540}, PixelSize{1024, 768}};
constexpr std::array kLanguages{"en", "ru", "tr", "es", "pt", "fr", "ja"};
constexpr std::array kSupplies{AdvertSupply::None, AdvertSupply::House, AdvertSupply::Failing};
/// Seeds start in these by turns, the least visited first, so that a short run needs few seeds.
constexpr std::array kScenes{"", "Workshop", "MiniGames", "GunRun", "Meadow", "Town", "Fortress"};
// For when the control picked has no key of its own.
constexpr std::array kLooseKeys{"W", "A", "S", "D", "Space", "Escape", "Tab", "MouseLeft", "MouseRight"};

bool LeavesTheScene(const SceneObject& control) {
    return control.GetComponent<shell::LevelButton>() != nullptr || control.MatchesPath("Settings/Restart");
}

PlaytestOptions RandomOptions(uint64_t seed, Random& random) {
    // Seed 4 starts in Meadow, and seed 9 in MiniGames, as 9 % 7 is 2.
    PlaytestOptions options{.scene = kScenes.at(seed % kScenes.size()),
                            .screenSize = random.Pick(kScreenSizes),
                            .seed = seed,
                            .adverts = random.Pick(kSupplies)};
    options.host.language = random.Pick(kLanguages);
    options.consent = Consent::Undefined;
    // Every fourth seed plays with nothing unlocked. As 4 and 7 share no factor, 28 seeds in a row
    // meet each scene both ways.
    if (seed % 4 != 0) options.prepare = [](const TempFolder&, Preferences& saved) { UnlockEverything(saved); };
    return options;
}

}

// `_random` must be declared before `_game` in the class, because the options for the game already
// draw from it.
Monkey::Monkey(uint64_t seed, Feats::Tally& tally)
    : _random(seed), _game(RandomOptions(seed, _random)), _feats(_game, tally), _seed(seed) {}

void Monkey::Play(float seconds) {
    // The weights count only against each other: they add up to 27.4, so Fidget gets 8 of that, or
    // about 29 in 100.
    const std::vector<Whim> whims{
        {&Monkey::Fidget, 8},         {&Monkey::ChangeTheWeather, 2}, {&Monkey::Relaunch, 0.6F},
        {&Monkey::TakePicture, 0.3F}, {&Monkey::Travel, 1},           {&Monkey::StartFight, 2},
        {&Monkey::Carry, 2},          {&Monkey::Possess, 2},          {&Monkey::Ride, 3},
        {&Monkey::Shoot, 2},          {&Monkey::Teleport, 1.5F},      {&Monkey::CourtDeath, 1},
        {&Monkey::Explore, 2},
    };
    std::vector<float> weights;
    for (const Whim& whim : whims) weights.push_back(whim.weight);

    Fidget();
    while (SecondsPlayed() < seconds) {
        // One time in five the next whim starts from wherever the last one ended, such as in a
        // seat or a menu.
        if (Chance(0.8F)) GetBackToWalking();
        (this->*whims[PickByWeight(weights)].act)();
    }
    GetBackToWalking();
}

// Time is counted in frames and not by the clock, so a run is equally long on a slow machine.
float Monkey::SecondsPlayed() const { return static_cast<float>(_frames) * TestWorld::kFrame; }

void Monkey::Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _paws.Update();
        _game.Step();
        // The count runs on between calls, so short waits are checked as well: three of 5 frames
        // include the check at frame 12.
        if (++_frames % kFramesBetweenChecks != 0) continue;
        CheckInvariants(_game);
        _feats.Look();
    }
}

// Takes each weight off the draw until nothing is left. With {12, 2, 2, 3, 0.5} and a draw of 15,
// 3 remains, then 1, then -1, which picks index 2. The last index needs no test, so rounding
// cannot run past the end. The list must not be empty.
size_t Monkey::PickByWeight(const std::vector<float>& weights) {
    float draw = _random.Range(0.0F, std::accumulate(weights.begin(), weights.end(), 0.0F));
    size_t index = 0;
    while (index + 1 < weights.size() && (draw -= weights[index]) > 0) ++index;
    return index;
}

/// It is curious: what it has seldom touched comes first.
SceneObject* Monkey::PickControl() {
    const std::vector<SceneObject*> controls = _game.ReachableControls();
    if (controls.empty()) return nullptr;
    std::vector<float> weights;
    for (const SceneObject* control : controls) {
        // An untouched control weighs 1, one touched 3 times 0.5, and one touched 8 times a third.
        // The count goes by path, so it outlasts a restarted scene.
        const float novelty = 1 / std::sqrt(1 + static_cast<float>(_timesPoked[control->Path()]));
        weights.push_back(LeavesTheScene(*control) ? kLeavingWeight * novelty : novelty);
    }
    SceneObject* picked = controls[PickByWeight(weights)];
    ++_timesPoked[picked->Path()];
    return picked;
}

void Monkey::Poke() {
    const SceneObject* control = PickControl();
    if (control == nullptr) return;
    // Buttons are mostly tapped. Other controls, such as sticks and look fields, are mostly held,
    // and often dragged.
    const bool isTap = Chance(control->GetComponent<Button>() != nullptr ? 0.85F : 0.2F);
    const Vec2 drift = isTap || Chance(0.3F) ? Vec2(0) : RandomPixels(6);
    _paws.Touch(_game.MiddleOf(*control), isTap ? _random.Range(0, 4) : _random.Range(10, 180), drift);
}

void Monkey::TapAnything(int frames) {
    if (const SceneObject* control = PickControl()) _paws.Touch(_game.MiddleOf(*control), frames);
}

/// Several taps that end in the same frame.
void Monkey::Mash() {
    for (int finger = _random.Range(2, 5); finger > 0; --finger) TapAnything(1);
}

// Lands anywhere on the screen, control or not, and one time in ten with a far wilder drift.
void Monkey::Smear() {
    const Vec2 share{_random.Range(0.0F, 1.0F), _random.Range(0.0F, 1.0F)};
    _paws.Touch(share * _game.Get<Device>().ScreenSize(), _random.Range(0, 40), RandomPixels(Chance(0.1F) ? 400 : 15));
}

void Monkey::Type() {
    const SceneObject* control = PickControl();
    const KeyBinding* binding = control != nullptr ? control->GetComponent<KeyBinding>() : nullptr;
    // A binding may have no keys, and there must be something to pick from.
    const bool isBound = binding != nullptr && !binding->Keys().empty();
    _paws.Press(isBound ? _random.Pick(binding->Keys()) : _random.Pick(kLooseKeys), _random.Range(0, 60));
    _game.Get<Input>().ReportMouseMove(_game.Get<Device>().ScreenCentre() + RandomPixels(250), RandomPixels(80));
    _game.Get<Input>().ReportWheel(_random.Range(-2.0F, 2.0F));
}

void Monkey::Fidget() {
    // The weights below go by position: 12 for Poke, 2 for Mash, 2 for Smear, 3 for Type and 0.5
    // for Interrupt. A new act needs its weight in the same place.
    constexpr std::array kActs{&Monkey::Poke, &Monkey::Mash, &Monkey::Smear, &Monkey::Type, &Monkey::Interrupt};
    for (int left = _random.Range(3, 20); left > 0; --left) {
        (this->*kActs.at(PickByWeight({12, 2, 2, 3, 0.5F})))();
        // A hold may last 180 frames, far longer than this wait, so touches from several acts
        // overlap.
        Wait(_random.Range(1, 30));
    }
}

void Monkey::ChangeTheWeather() {
    _game.SetAdverts(_random.Pick(kSupplies));
    _game.Host().isOnline = Chance(0.7F);
}

void Monkey::Interrupt() {
    // The two are drawn apart, so either, both or neither may happen.
    if (Chance(0.5F)) _game.Get<Input>().ReportFocusLost();
    if (Chance(0.7F)) _game.VisitBackground();
}

void Monkey::Relaunch() {
    // Otherwise old touches would go on into the new start.
    _paws.LetGoOfAll();
    _game.Restart(_random.Pick(kScenes));
    // Any 12 frames in a row include a check, so the scene is looked at once before it is touched.
    Wait(kFramesBetweenChecks);
    Fidget();
}

// All pictures of one run share a name, such as "monkey/7" for seed 7.
void Monkey::TakePicture() { _game.Screenshot(fmt::format("monkey/{}", _seed)); }

}
