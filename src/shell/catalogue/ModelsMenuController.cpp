/*
 * Opens and closes the catalogue's panel and switches between its five pages. Buttons, and callers
 * through Instance, end up in OpenMenu and CloseMenu, which treat a page and the whole panel
 * alike: activate and grow, or shrink and then deactivate. Both animate through ScaleMenu, which
 * keeps one tween for each menu so that a new one replaces the last.
 */
#include "shell/catalogue/ModelsMenuController.h"

#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "services/analytics/AnalyticsEventManager.h"

namespace shell {

using services::AnalyticsEventManager;

void ModelsMenuController::Describe(Schema<ModelsMenuController>& schema) {
    using Self = ModelsMenuController;
    schema.Field("openMenuButton", &Self::openMenuButton).Required();
    schema.Field("closeMenuButton", &Self::closeMenuButton).Required();
    schema.Field("entityMenuButton", &Self::entityMenuButton).Required();
    schema.Field("propsMenuButton", &Self::propsMenuButton).Required();
    schema.Field("mapsMenuButton", &Self::mapsMenuButton).Required();
    schema.Field("carsMenuButton", &Self::carsMenuButton).Required();
    schema.Field("weaponMenuButton", &Self::weaponMenuButton).Required();
    schema.Field("entityMenu", &Self::entityMenu).Required();
    schema.Field("propsMenu", &Self::propsMenu).Required();
    schema.Field("mapsMenu", &Self::mapsMenu).Required();
    schema.Field("carsMenu", &Self::carsMenu).Required();
    schema.Field("weaponMenu", &Self::weaponMenu).Required();
    schema.Field("menuesParent", &Self::menuesParent).Required();
    schema.Field("openDuration", &Self::openDuration).AtLeast(0);
    schema.Field("openEase", &Self::openEase);
    schema.Field("TutorailArrowToShootButton", &Self::TutorailArrowToShootButton).Required();
    schema.Field("TutorialArrowToModelsMenuButton", &Self::TutorialArrowToModelsMenuButton).Required();
}

void ModelsMenuController::OnCreate() {
    using Self = ModelsMenuController;
    Instance = this;
    entityMenuButton->OnClick.Subscribe(*this, &Self::OpenEntityMenu);
    propsMenuButton->OnClick.Subscribe(*this, &Self::OpenPropsMenu);
    mapsMenuButton->OnClick.Subscribe(*this, &Self::OpenMapMenu);
    carsMenuButton->OnClick.Subscribe(*this, &Self::OpenCarsMenu);
    weaponMenuButton->OnClick.Subscribe(*this, &Self::OpenWeaponsMenu);
    openMenuButton->OnClick.Subscribe(*this, &Self::TriggerOpen);
    closeMenuButton->OnClick.Subscribe(*this, [this] { CloseMenu(*menuesParent); });
}

void ModelsMenuController::OnStart() {
    menuesParent->SetActive(false);
    // The entity page is left out, so it stays as the scene has it and is the one not closed
    // before the first opening.
    for (const Ref<SceneObject>& page : {propsMenu, mapsMenu, carsMenu, weaponMenu}) CloseMenu(*page);
}

void ModelsMenuController::TriggerOpen() {
    OpenMenu(*menuesParent);
    // Raised here and not in OpenMenu, because the tabs go through OpenMenu too.
    OnMenuOpen.Raise();
}

void ModelsMenuController::CloseModelsMenu() {
    CloseMenu(*menuesParent);
    AnalyticsEventManager::OnEvent("ModelsMenuIsClosed");
}

void ModelsMenuController::OpenMenu(SceneObject& menu) {
    // Activated before the tween starts from scale 0, so that the growth can be seen.
    menu.SetActive(true);
    ScaleMenu(menu, 0, 1);
    AnalyticsEventManager::OnEvent("ModelsMenuIsOpened");
}

void ModelsMenuController::CloseMenu(SceneObject& menu) {
    // The menu has to stay active until the shrinking ends, or it would vanish at once; so it is
    // switched off only on completion.
    ScaleMenu(menu, 1, 0).OnComplete(menu, [&menu] { menu.SetActive(false); });
    openMenuButton->GetImage().Tint = kWhite;
    AnalyticsEventManager::OnEvent("ModelsMenuIsClosed");
}

void ModelsMenuController::SwitchTo(SceneObject& page, std::initializer_list<Ref<SceneObject>> others) {
    OpenMenu(page);
    // The events name no page, so one tap on a tab reports one opening and four closings to
    // analytics.
    for (const Ref<SceneObject>& other : others) CloseMenu(*other);
}

Tween ModelsMenuController::ScaleMenu(SceneObject& menu, float from, float to) {
    // The map is keyed by the object's address, so a page and the panel around it can animate at
    // the same time. The first use of a menu creates an empty entry.
    Tween& tween = _lastTweens[&menu];
    tween.Kill();
    // The start is fixed and not taken from the current scale: a menu closed when it has grown to
    // 0.5 jumps to 1 and shrinks from there.
    tween = TweenScale(menu, to, openDuration).From(from).Eased(openEase);
    return tween;
}

}
