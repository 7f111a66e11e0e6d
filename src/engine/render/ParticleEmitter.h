#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace kerbside {

/// Throws small pictures along its object's up axis. Once thrown, they no longer follow the object.
/// A pair of numbers is a range from which each particle draws its own.
class ParticleEmitter : public Renderer {
public:
    Asset<Sprite> sprite;  ///< None for soft, round spots.
    bool additive = false;
    bool autoPlay = true;  ///< Plays whenever it is enabled.
    int burst = 0;         ///< Particles thrown at once when it starts to play.
    float rate = 10;       ///< Particles a second while it plays.
    float duration = 0;    ///< Seconds for which it plays; 0 for ever.

    Vec3 area;            ///< The size of the box that they start in.
    float spread = 25;    ///< Degrees by which they may stray from the axis; 180 is all round.
    Vec2 speed{1, 2};     ///< Metres a second.
    Vec2 lifetime{1, 1};  ///< Seconds.
    Vec2 size{0.3f};      ///< Metres.
    float growth = 1;     ///< The size at the end of life, as a multiple.
    float spin = 0;       ///< The most degrees a second, either way.
    float gravity = 0;    ///< Metres a second squared, downward.
    float drag = 0;       ///< The rate at which they lose speed, per second.
    std::vector<Colour> colours;  ///< Each takes one of these, or white, and fades out at the end.

    static void Describe(TypeInfo<ParticleEmitter>& type);

    void Play();
    /// Throws no more; those in the air live on.
    void Stop() { playing = false; }
    int Count() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Colour colour;
        float size = 0;
        float spin = 0;
        float lifetime = 0;
        float age = 0;
    };

    void Draw(DrawList& list, const DrawList::Sight& sight) override;
    void Throw();

    std::vector<Particle> particles;
    bool playing = false;
    float playedFor = 0;
    float owed = 0;  ///< The part of a particle left over from the last frame.
};

}  // namespace kerbside
