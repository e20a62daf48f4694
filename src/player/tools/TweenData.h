#pragma once

#include "Prelude.h"
#include "platform/core/Curve.h"

namespace player {

enum class LoopType { Restart, Yoyo, Incremental };
inline EnumNames NamesOf(LoopType) { return {"Restart", "Yoyo", "Incremental"}; }

/// A designer's settings for a tween. The gravity gun's icon pulse reads the duration, the ease and the factor.
struct TweenData {
    static void Describe(Schema<TweenData>& schema) {
        schema.Field("AnimationDuration", &TweenData::AnimationDuration).AtLeast(0);
        schema.Field("AnimationDelay", &TweenData::AnimationDelay).AtLeast(0);
        schema.Field("AnimationEase", &TweenData::AnimationEase);
        schema.Field("AnimationLoopType", &TweenData::AnimationLoopType);
        schema.Field("LoopsCount", &TweenData::LoopsCount);
        schema.Field("AnimationCurve", &TweenData::AnimationCurve);
        schema.Field("ScaleFactor", &TweenData::ScaleFactor).AtLeast(0);
    }

    float AnimationDuration = 0;  // seconds
    float AnimationDelay = 0;     // seconds
    Ease AnimationEase = Ease::Linear;
    LoopType AnimationLoopType = LoopType::Restart;
    int LoopsCount = 0;
    Curve AnimationCurve;
    float ScaleFactor = 1;
};

}
