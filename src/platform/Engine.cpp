/*
 * Builds the systems in the order in which they depend on each other, and drives them through a
 * fixed sequence each frame. RunFrame takes in device events, stops there in the background, and
 * otherwise brings scenes and new components up to date before it simulates or, in a pause,
 * advances only a few things. Clearing up, layout, sound and preferences follow in both cases.
 * Drawing is separate, so a frame can be simulated without a picture.
 */
#include "platform/Engine.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Types.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Tweens.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Types.h"
#include "platform/device/Input.h"
#include "platform/device/Preferences.h"
#include "platform/device/SystemHost.h"
#include "platform/inject/Scopes.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/Types.h"
#include "platform/outside/LocalServices.h"
#include "platform/outside/Types.h"
#include "platform/outside/adverts/GamePause.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Types.h"
#include "platform/render/Renderer.h"
#include "platform/render/Types.h"
#include "platform/scene/WorldSettings.h"
#include "platform/ui/Types.h"
#include "platform/ui/Ui.h"

namespace platform {
namespace {

/// A system that the world hands out from the moment it stands, so that those after it may use it.
template <class System>
class Provided {
public:
    template <class... Args>
    explicit Provided(World& world, Args&&... args) : _system(std::forward<Args>(args)...) {
        // The member is fully built by now, so the world is not given a system that is still under
        // construction.
        world.Provide(_system);
    }

    System* operator->() { return &_system; }
    System& operator*() { return _system; }

private:
    System _system;
};

}

/// Each may lean on those above it.
struct Engine::Systems {
    World& world;
    // A copy, declared this early because the initializers below read from it.
    EngineOptions options;

    SystemHost systemHost{};
    // A host from the options takes the place of systemHost, which must be declared first because
    // the device may be built on it.
    Provided<Device> device{world, options.device, options.host != nullptr ? *options.host : systemHost};
    Provided<Input> input{world};
    Provided<Preferences> preferences{world, options.dataFolder / Preferences::kFileName};
    Provided<Scheduler> scheduler{world};
    Provided<Tweens> tweens{world};
    Provided<Scopes> scopes{world, world.Scenes()};
    LocalServices outside{world, options.dataFolder};
    Provided<Audio> audio{world, options.device.showWindow ? AudioOutput::Speakers : AudioOutput::Loopback};
    Provided<GamePause> pause{world, world};
    Provided<Physics> physics{world, world.GetContent().Settings<PhysicsSettings>()};
    Provided<Navigation> navigation{world};
    Provided<Animation> animation{world};
    Provided<Renderer> renderer{world, world, *device};
    Provided<Ui> ui{world, *input};
};

// Content, world and systems are built in this order and destroyed in reverse, so the systems can
// refer to the world for as long as they exist. Only the first two members of Systems are given;
// the rest build themselves from their defaults, top to bottom.
Engine::Engine(const EngineOptions& options, TypeRegistry types)
    : _content(options.contentFolder, WithEngineTypes(std::move(types))),
      _world(_content, options.seed),
      _systems(new Systems{_world, options}) {}

// The objects go first, while the systems that they use still stand.
Engine::~Engine() { _world.Scenes().UnloadAll(); }

void Engine::RunFrame(float seconds) {
    Systems& systems = *_systems;
    systems.device->PumpEvents(*systems.input);
    FollowBackground();
    // Events are still pumped above, or the return to the foreground would go unnoticed. The clock
    // has not begun its frame, so no game time passes.
    if (_isInBackground) return;

    Clock& clock = _world.Time();
    clock.BeginFrame(seconds);
    systems.input->BeginFrame();

    _world.Scenes().ApplyChanges();
    systems.ui->RoutePointers();
    // Comes after the scene changes and ahead of any phase, so components that arrived with a
    // scene are started before the frame runs.
    _world.StartNewComponents();
    if (systems.pause->IsOn()) {
        AnimateOverPause();
    } else {
        Simulate();
    }
    // Doomed objects go only after the simulation, so nothing vanishes halfway through a phase,
    // and layout no longer meets them.
    _world.DestroyDoomed();
    systems.ui->LayOut();
    // Sound is updated in a pause as well, so it takes the unscaled time.
    systems.audio->Update(clock.UnscaledDelta());
    systems.preferences->Commit();
}

void Engine::Simulate() {
    Systems& systems = *_systems;
    Clock& clock = _world.Time();
    // Depending on the time that has built up, a frame may hold no physics step, one or several.
    // Components run first in each, so that what they set counts in that same step.
    while (clock.NextPhysicsStep()) {
        _world.Run(Phase::PhysicsStep);
        systems.physics->Step();
    }
    // Blending comes before the Frame phase, so its code meets bodies placed for this frame and
    // not for the last whole step.
    systems.physics->Interpolate(clock.StepBlend());
    _world.Run(Phase::Frame);
    systems.scheduler->Update();
    systems.tweens->Update(clock.Delta());
    systems.navigation->Update(clock.Delta());
    systems.animation->Update(clock.Delta());
    // Late code runs once tweens, agents and animation have advanced, so it can follow what they
    // moved.
    _world.Run(Phase::LateFrame);
    systems.renderer->Update();
}

void Engine::AnimateOverPause() {
    // No phase runs here, and physics, tweens and navigation stand still.
    _systems->scheduler->Update();
    _systems->animation->UpdatePaused(_world.Time().UnscaledDelta());
}

void Engine::Draw() {
    Systems& systems = *_systems;
    systems.renderer->BeginPicture(Renderer::Portraits::AFew);
    systems.renderer->Draw(PreparePicture());
    systems.device->Present();
}

Bitmap Engine::Screenshot() {
    // Draw settles for a few portraits in each picture, but a screenshot is a single picture and
    // asks for all of them.
    _systems->renderer->BeginPicture(Renderer::Portraits::All);
    return _systems->renderer->Capture(PreparePicture());
}

DrawList Engine::PreparePicture() {
    _systems->animation->PoseForDrawing();
    DrawList overlay;
    _systems->ui->Draw(overlay);
    return overlay;
}

void Engine::FollowBackground() {
    Systems& systems = *_systems;
    // Acts only on a change, so components hear once that the game left and once that it came
    // back.
    if (systems.device->IsInBackground() == _isInBackground) return;
    _isInBackground = !_isInBackground;
    systems.audio->SetInBackground(_isInBackground);
    _world.Broadcast([this](Component& component) { component.OnApplicationPause(_isInBackground); });
    // RunFrame returns before its own commit in the background, so whatever components stored on
    // being paused is written here.
    systems.preferences->Commit();
}

TypeRegistry WithEngineTypes(TypeRegistry types) {
    types.AddSettings<WorldSettings>();
    AddPhysicsTypes(types);
    AddNavigationTypes(types);
    AddAnimationTypes(types);
    AddAudioTypes(types);
    AddRenderTypes(types);
    AddOutsideTypes(types);
    AddUiTypes(types);
    return types;
}

}
