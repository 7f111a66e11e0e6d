#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// A designer's tool that thins a layout with many candidate points out to a random few.
class LevelCreator : public Component {
public:
    std::vector<Ref<SceneObject>> missionlist;
    std::vector<Ref<SceneObject>> finallist;
    Ref<Transform> startpoint;
    int number = 4;  ///< Mission points to keep.

    static void Describe(TypeInfo<LevelCreator>& type);

    /// Keeps `number` mission points and one final point, and puts the start above one of the
    /// mission points that go. With too few candidates it logs an error and changes nothing.
    void CreartLevel();
};

}  // namespace kerbside
