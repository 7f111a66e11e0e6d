#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "playtest/Line.h"

namespace kerbside::playtest {

struct ShownGraphic {
    Ref<Graphic> graphic;
    Appearance appearance;
};

/// Those that are on the screen and not faded out by a canvas group, in drawing order.
std::vector<ShownGraphic> ShownGraphics();

/// Of every text that can be seen, in drawing order.
std::vector<std::string> VisibleTexts();

/// What a script points at: a "visible text", an object's name or the end of its path, or X,Y.
class Target {
public:
    explicit Target(Line& line);

    const std::string& Name() const { return name; }

    /// The middle of the topmost match that a finger can reach. Throws a Failure if there is none.
    Vec2 Locate() const;

private:
    /// The better matches come first.
    std::vector<Ref<Transform>> Candidates(const std::vector<ShownGraphic>& shown) const;

    bool isText = false;
    std::string name;
};

/// Why a finger in the middle of an object would not reach it; empty when it would.
std::string Obstacle(const Transform& object, const std::vector<ShownGraphic>& shown);

}  // namespace kerbside::playtest
