/*
 * Turns vectors, quaternions and poses into Bullet's types and back, component by component, with
 * a pose and a transform built from the vector and quaternion forms.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/Math.h"
#include "platform/physics/bullet/Pose.h"

namespace platform::bullet {

// Bullet's arithmetic has no handedness of its own, so the numbers pass unchanged.

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Quat takes w first, while btQuaternion takes it last, as above.
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline Pose FromBullet(const btTransform& t) { return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())}; }

}
