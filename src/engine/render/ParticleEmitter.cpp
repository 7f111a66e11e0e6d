/*
 * Throws particles, moves them and draws them as billboards. Play starts the clock and throws the
 * burst; OnFrame then ages what is in the air before it throws the share due for the frame, and
 * Stop ends only the throwing. Particles are kept in world space, so the object's transform
 * matters only at the moment of a throw.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/SpriteLook.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

constexpr int mostParticles = 1000;

float Within(Vec2 range) {
    return Random::Range(range.x, range.y);
}

float EitherWay(float most) {
    return Random::Range(-most, most);
}

}  // namespace

void ParticleEmitter::Describe(TypeInfo<ParticleEmitter>& type) {
    type.Base<Renderer>()
        .Field("sprite", &ParticleEmitter::sprite)
        .Field("additive", &ParticleEmitter::additive)
        .Field("autoPlay", &ParticleEmitter::autoPlay)
        .Field("burst", &ParticleEmitter::burst)
        .Field("rate", &ParticleEmitter::rate)
        .Field("duration", &ParticleEmitter::duration)
        .Field("area", &ParticleEmitter::area)
        .Field("spread", &ParticleEmitter::spread)
        .Field("speed", &ParticleEmitter::speed)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("size", &ParticleEmitter::size)
        .Field("growth", &ParticleEmitter::growth)
        .Field("spin", &ParticleEmitter::spin)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("drag", &ParticleEmitter::drag)
        .Field("colours", &ParticleEmitter::colours)
        .Property("count", &ParticleEmitter::Count)
        .Method("Play", &ParticleEmitter::Play)
        .Method("Stop", &ParticleEmitter::Stop);
}

// Playing again restarts the clock and adds another burst, while particles already in the air
// stay.
void ParticleEmitter::Play() {
    playing = true;
    playedFor = 0;
    for (int i = 0; i < burst; ++i) Throw();
}

Bounds ParticleEmitter::WorldBounds() const {
    Bounds cloud;
    for (const Particle& particle : particles) {
        // Growth below 1 shrinks a particle, so its first size is then its largest.
        const float reach = particle.size * std::max(growth, 1.0f);
        cloud.Add(Bounds{particle.position - reach, particle.position + reach});
    }
    return cloud;
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    if (autoPlay) Play();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    // Unlike Stop, disabling also removes the particles in the air.
    playing = false;
    particles.clear();
}

void ParticleEmitter::OnFrame() {
    const float seconds = Time::Delta();
    // An exponential makes the loss independent of the frame rate: with drag 1, two steps of half
    // a second keep 0.61 each, or 0.37 together, the same as one step of a second.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * speedKept - axis::up * (gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!playing) return;
    // Whole particles are thrown and the fraction is carried over. At rate 10, a frame of 0.25
    // seconds owes 2.5, so two are thrown and 0.5 waits.
    for (owed += rate * seconds; owed >= 1; --owed) Throw();
    playedFor += seconds;
    if (duration > 0 && playedFor >= duration) Stop();
}

void ParticleEmitter::Throw() {
    // At the limit a throw is skipped, yet the caller still counts it as paid, so no backlog
    // bursts out later.
    if (Count() >= mostParticles) return;

    const Transform& transform = GetTransform();
    const Vec3 start{EitherWay(area.x / 2), EitherWay(area.y / 2), EitherWay(area.z / 2)};
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cone
    // instead of crowding them around the axis. A spread of 180 draws from -1 to 1, the whole
    // sphere.
    const float stray = Degrees(std::acos(Within({std::cos(Radians(spread)), 1})));
    const Vec3 direction = FromAngles({stray, EitherWay(180), 0}) * axis::up;
    particles.push_back({.position = transform.PointToWorld(start),
                         .velocity = transform.DirectionToWorld(direction) * Within(speed),
                         .colour = Random::Pick(colours),
                         .size = Within(size),
                         .spin = EitherWay(spin),
                         .lifetime = Within(lifetime)});
}

void ParticleEmitter::Draw(DrawList& list, const DrawList::Sight&) {
    // Smoke and dust take no light, so they are dimmed by hand lest they glow in the dark.
    const Atmosphere* atmosphere = additive ? nullptr : Atmosphere::Current();
    const Colour light =
        atmosphere ? Lerp(Colour(), atmosphere->ambient, atmosphere->Night()) : Colour();

    const Look look = SpriteLook(sprite, additive);
    // Scaled to a width of 1, so that a particle's size is its width: a sprite of 64 by 32 gives
    // (1, 0.5).
    const Vec2 shape = sprite ? sprite->Size() / sprite->Size().x : Vec2(1);
    for (const Particle& particle : particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        // Fading takes the last two fifths of life: alpha is halved at 0.8 and gone at 1.
        list.AddBillboard(particle.position, shape * particle.size * Lerp(1, growth, life),
                          particle.spin * particle.age, look,
                          particle.colour * light.WithAlpha(InverseLerp(1, 0.6f, life)));
    }
}

}  // namespace kerbside
