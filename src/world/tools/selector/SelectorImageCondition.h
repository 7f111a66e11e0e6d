/*
 * Declares a filter steered by two sprite lists; a sprite in both lists drops its images, since
 * the except list has to be clear first.
 */
#pragma once

#include "engine/base/Resources.h"
#include "world/tools/selector/SelectorCondition.h"

namespace kerbside {

class Sprite;

/// Culls images by their sprites.
class SelectorImageCondition : public SelectorCondition {
public:
    std::vector<Asset<Sprite>> exceptSprites;
    std::vector<Asset<Sprite>> expectSprites;

    static void Describe(TypeInfo<SelectorImageCondition>& type);

    void Reset() override { ResetFor("Image"); }
    void CullResult() override;
};

}  // namespace kerbside
