#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Lays copies of an object out in pages of columns and rows. It can make its list only once,
/// because it destroys what it copies.
class LevelListMaker : public Component {
public:
    Ref<SceneObject> copyLevel;  ///< The copies become its siblings.
    Ref<SceneObject> pagebg;     ///< Copied behind each page; optional.
    int tileX = 5;               ///< Columns on a page.
    int tileY = 2;               ///< Rows on a page.
    float tileXDistance = 10;
    float tileYDistance = 10;  ///< Negative for rows that go down.
    float pageDistance = 1280;
    int makeNumber = 30;  ///< For `autoMaker`.
    Vec2 positionOffset;
    bool useYDir = false;         ///< Pages follow each other upwards rather than to the right.
    bool autoMaker = false;       ///< Makes the list as soon as it is created.
    bool freashPosition = false;  ///< Places the copies again in every frame.
    std::vector<Ref<SceneObject>> list;

    static void Describe(TypeInfo<LevelListMaker>& type);

    /// Makes at least one copy.
    const std::vector<Ref<SceneObject>>& MakeList(int number);
    int GetPageCountPer() const { return tileX * tileY; }
    /// Levels count from 1 and pages from 0.
    int GetLevelPage(int nowlevel) const;

    void OnCreate() override;
    void OnFrame() override;

private:
    Vec2 PageOrigin(int page) const;
    void AddPageBackground(int page);
    void PlaceCopies();
};

}  // namespace kerbside
