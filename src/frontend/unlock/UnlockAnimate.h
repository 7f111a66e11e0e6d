#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Shakes a padlock that is made of two or three pieces.
class UnlockAnimate : public Component {
public:
    std::vector<Ref<Transform>> list;

    static void Describe(TypeInfo<UnlockAnimate>& type);

    /// The first piece follows the others a moment later.
    void shake();
    void Play1() { Spring(0, s1); }
    void Play2() { Spring(1, s2); }
    void Play3() { Spring(2, s3); }

    void OnStart() override;

private:
    void Spring(size_t piece, Vec3 restScale);

    Vec3 s1, s2, s3;  ///< The pieces' scales at rest.
};

}  // namespace kerbside
