/*
 * Bundles pose and lens into one value, so that a blend moves all of them by the same weight.
 */
#pragma once

#include "Platform/Engine/Cameras/LensSettings.h"
#include "Platform/Engine/Math.h"

namespace Engine::Cameras {

// Where a camera is, where it faces and through which lens.
struct CameraState {
    Vector3 position = Vector3::zero();
    Quaternion rotation = Quaternion::identity();
    LensSettings lens;

    // Weight 0 gives `from` and 1 gives `to`; a field of view going from 60 to 40 is 55 at 0.25.
    // Rotation uses Slerp to turn along an arc.
    static CameraState Lerp(const CameraState& from, const CameraState& to, float t)
    {
        CameraState out;
        out.position = Vector3::Lerp(from.position, to.position, t);
        out.rotation = Quaternion::Slerp(from.rotation, to.rotation, t);
        out.lens.FieldOfView = Mathf::Lerp(from.lens.FieldOfView, to.lens.FieldOfView, t);
        out.lens.NearClipPlane = Mathf::Lerp(from.lens.NearClipPlane, to.lens.NearClipPlane, t);
        out.lens.FarClipPlane = Mathf::Lerp(from.lens.FarClipPlane, to.lens.FarClipPlane, t);
        return out;
    }
};

} // namespace Engine::Cameras
