#pragma once

#include "Prelude.h"

namespace platform {
class Button;
}

namespace shell {

/// The catalogue's panel, with its open, close and tab buttons.
///
/// It closes the panel in `OnStart`, so it belongs after the pages in the scene's order: they build while it is open.
class ModelsMenuController final : public Component {
public:
    static void Describe(Schema<ModelsMenuController>& schema);

    static inline Ref<ModelsMenuController> Instance;
    /// Raised when the whole catalogue opens, not by a tab.
    static inline Event<> OnMenuOpen;

    Ref<SceneObject> TutorailArrowToShootButton;
    Ref<SceneObject> TutorialArrowToModelsMenuButton;

    void TriggerOpen();
    void CloseModelsMenu();

    /// `menu` is one page, or the whole panel.
    void OpenMenu(SceneObject& menu);
    void CloseMenu(SceneObject& menu);

    void OpenEntityMenu() { SwitchTo(*entityMenu, {propsMenu, mapsMenu, carsMenu, weaponMenu}); }
    void OpenPropsMenu() { SwitchTo(*propsMenu, {entityMenu, mapsMenu, carsMenu, weaponMenu}); }
    void OpenMapMenu() { SwitchTo(*mapsMenu, {propsMenu, carsMenu, weaponMenu, entityMenu}); }
    void OpenCarsMenu() { SwitchTo(*carsMenu, {propsMenu, mapsMenu, weaponMenu, entityMenu}); }
    void OpenWeaponsMenu() { SwitchTo(*weaponMenu, {carsMenu, propsMenu, mapsMenu, entityMenu}); }

private:
    void OnCreate() override;
    void OnStart() override;

    void SwitchTo(SceneObject& page, std::initializer_list<Ref<SceneObject>> others);
    /// Takes over from the menu's last tween, so that a close that was overtaken does not hide it later.
    Tween ScaleMenu(SceneObject& menu, float from, float to);

    Ref<Button> openMenuButton;
    Ref<Button> closeMenuButton;
    Ref<Button> entityMenuButton;
    Ref<Button> propsMenuButton;
    Ref<Button> mapsMenuButton;
    Ref<Button> carsMenuButton;
    Ref<Button> weaponMenuButton;
    Ref<SceneObject> entityMenu;
    Ref<SceneObject> propsMenu;
    Ref<SceneObject> mapsMenu;
    Ref<SceneObject> carsMenu;
    Ref<SceneObject> weaponMenu;
    Ref<SceneObject> menuesParent;
    float openDuration = 0;  // seconds
    Ease openEase = Ease::Linear;

    std::map<const SceneObject*, Tween> _lastTweens;
};

}
