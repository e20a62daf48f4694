#pragma once

#include <vector>

#include "Prelude.h"
#include "platform/core/Bounds.h"
#include "platform/device/Device.h"

namespace platform {
class Canvas;
class UiRect;
}

namespace utilities {

/// Keeps a rectangle inside the part of the screen that no notch or system bar covers.
/// The oldest instance watches the screen for all of them.
class SafeAreaMover final : public Component {
public:
    static void Describe(Schema<SafeAreaMover>& schema);

    static inline Event<> OnResolutionOrOrientationChanged;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ApplySafeArea();

    Ref<Canvas> _canvas;             // its own object's, if unset
    Ref<UiRect> _rectTransform;      // likewise
    Ref<UiRect> _safeAreaTransform;  // what is fitted; the first at or below its object, if unset

    static inline std::vector<Ref<SafeAreaMover>> _helpers;  // in the order of their start
    static inline bool _screenChangeVarsInitialized = false;
    static inline ScreenOrientation _lastOrientation = ScreenOrientation::Landscape;
    static inline Vec2 _lastResolution{0};
    static inline Rect _lastSafeArea;
};

}
