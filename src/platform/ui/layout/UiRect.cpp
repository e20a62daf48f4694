#include "platform/ui/layout/UiRect.h"

namespace platform {

void UiRect::Describe(Schema<UiRect>& schema) {
    schema.Field("anchor", &UiRect::Anchor);
    schema.Field("at", &UiRect::at);
    schema.Field("size", &UiRect::Size).AtLeast(0);
    schema.Field("margin", &UiRect::margin);
    schema.Field("pivot", &UiRect::Pivot);
    schema.Field("fit", &UiRect::FitToContent);
    schema.Field("ignoreLayout", &UiRect::ignoreLayout);
}

Vec2 UiRect::AnchoredPosition() const { return at + Vec2(Object().LocalPosition()) - _restingPlace; }

void UiRect::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition(Vec3(_restingPlace + position - at, Object().LocalPosition().z));
}

Vec2 UiRect::SizeWithin(const Rect& parentArea) const {
    const Vec2 span = (Anchor.max - Anchor.min) * parentArea.Size() - margin.Total();
    const Vec2 size = glm::mix(glm::max(span, 0.0F), Size, glm::equal(Anchor.min, Anchor.max));
    const auto* content = FitToContent != Fit::None ? GetComponent<SizedContent>() : nullptr;
    if (content == nullptr) return size;
    return glm::mix(size, content->WantedSize(size),
                    glm::bvec2(FitToContent != Fit::Height, FitToContent != Fit::Width));
}

void UiRect::HangIn(const Rect& parentArea) {
    const Rect anchored{glm::mix(parentArea.min, parentArea.max, Anchor.min),
                        glm::mix(parentArea.min, parentArea.max, Anchor.max)};
    const Rect span = margin.Inside(anchored);
    const Vec2 origin = glm::mix(span.min + span.Size() * Pivot, anchored.min, glm::equal(Anchor.min, Anchor.max));
    Settle(origin + at, SizeWithin(parentArea));
}

void UiRect::Occupy(const Rect& slot) { Settle(slot.min + slot.Size() * Pivot, slot.Size()); }

void UiRect::Settle(Vec2 restingPlace, Vec2 size) {
    _area = {-size * Pivot, size * (1.0F - Pivot)};
    if (restingPlace == _restingPlace) return;
    Object().SetLocalPosition(Object().LocalPosition() + Vec3(restingPlace - _restingPlace, 0));
    _restingPlace = restingPlace;
}

}
