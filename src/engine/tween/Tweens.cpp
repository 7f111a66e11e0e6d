/*
 * Builds the ready-made tweens out of two kinds of motion. Moves, scales, tints and single numbers
 * become a getter and a setter on four numbers, blended by one class; turns have their own,
 * because angles and rotations blend differently. The factories end in Play, which makes the
 * target an owner. The transform accessors dereference it without a test, relying on Motion::Seek
 * to stop once an owner is gone.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/Motion.h"

namespace kerbside::tween {
namespace {

// Blends from the value read at the start to the given end. Factors beyond 1 carry on in the same
// direction: in the second loop of an incremental tween from 10 to 20, a factor of 1.5 gives 10 *
// -0.5 + 20 * 1.5 = 25.
class VectorMotion : public Motion {
public:
    VectorMotion(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float seconds)
        : Motion(seconds), get(std::move(get)), set(std::move(set)), end(end) {}

private:
    void Begin() override {
        start = get();
        // Begin runs once, so further loops do not add the start again.
        if (relative) end += start;
    }
    // In this form the ends are exact.
    void Show(float factor, int) override { set(start * (1 - factor) + end * factor); }

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Vec4 start;
    Vec4 end;
};

/// A pair of a transform's accessors.
template <class T>
struct Channel {
    T (Transform::*get)() const;
    void (Transform::*set)(T);
};

const Channel<Vec3> worldPosition{&Transform::Position, &Transform::SetPosition};
const Channel<Vec3> localPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};

// Blends either the angles themselves or the rotations they stand for. From zero to two full
// turns, a literal turn is one full turn round at factor 0.5, while the shortest one sees two
// equal rotations and stays put.
class TurnMotion : public Motion {
public:
    TurnMotion(Ref<Transform> turned, Channel<Quat> channel, Vec3 end, float seconds, Turn turn)
        : Motion(seconds), turned(turned), channel(channel), end(end), turn(turn) {}

private:
    void Begin() override {
        start = ToAngles(((*turned).*channel.get)());
        // The sum may pass a full turn, which a rotation cannot hold, so Show blends relative
        // turns as angles.
        if (relative) end += start;
    }
    void Show(float factor, int) override {
        ((*turned).*channel.set)(turn == Turn::Literal || relative
                                     ? FromAngles(start * (1 - factor) + end * factor)
                                     : glm::slerp(FromAngles(start), FromAngles(end), factor));
    }

    Ref<Transform> turned;
    Channel<Quat> channel;
    Vec3 start;
    Vec3 end;
    Turn turn;
};

Tween Move(Ref<Transform> target, Channel<Vec3> channel, Vec3 end, float seconds) {
    // The fourth number is padding: 0 at both ends, and dropped by the setter.
    return Vector(
        target, [=] { return Vec4(((*target).*channel.get)(), 0); },
        [=](Vec4 value) { ((*target).*channel.set)(value); }, Vec4(end, 0), seconds);
}

Tween MoveAxis(Ref<Transform> target, Channel<Vec3> channel, int axis, float end, float seconds) {
    const auto set = [=](float coordinate) {
        // Reads the whole vector afresh each time, so tweens of the other axes can run alongside.
        Vec3 value = ((*target).*channel.get)();
        value[axis] = coordinate;
        ((*target).*channel.set)(value);
    };
    return Float(
        target, [=] { return ((*target).*channel.get)()[axis]; }, set, end, seconds);
}

}  // namespace

Tween Vector(Ref<Object> target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
             float seconds) {
    return Play(std::make_shared<VectorMotion>(std::move(get), std::move(set), end, seconds),
                target);
}

Tween Float(Ref<Object> target, std::function<float()> get, std::function<void(float)> set,
            float end, float seconds) {
    // The number fills all four places, but only x is read back.
    return Vector(
        target, [get = std::move(get)] { return Vec4(get()); },
        [set = std::move(set)](Vec4 value) { set(value.x); }, Vec4(end), seconds);
}

Tween Tint(Ref<Object> target, std::function<Colour()> get, std::function<void(Colour)> set,
           Colour end, float seconds) {
    return Vector(
        target, [get = std::move(get)] { return get().ToVector(); },
        [set = std::move(set)](Vec4 value) { set(Colour::FromVector(value)); }, end.ToVector(),
        seconds);
}

Tween Position(Ref<Transform> target, Vec3 end, float seconds) {
    return Move(target, worldPosition, end, seconds);
}

Tween LocalPosition(Ref<Transform> target, Vec3 end, float seconds) {
    return Move(target, localPosition, end, seconds);
}

Tween PositionAxis(Ref<Transform> target, int axis, float end, float seconds) {
    return MoveAxis(target, worldPosition, axis, end, seconds);
}

Tween LocalPositionAxis(Ref<Transform> target, int axis, float end, float seconds) {
    return MoveAxis(target, localPosition, axis, end, seconds);
}

Tween Scale(Ref<Transform> target, Vec3 end, float seconds) {
    return Move(target, {&Transform::LocalScale, &Transform::SetLocalScale}, end, seconds);
}

Tween Angles(Ref<Transform> target, Vec3 end, float seconds, Turn turn) {
    const Channel<Quat> channel{&Transform::Rotation, &Transform::SetRotation};
    return Play(std::make_shared<TurnMotion>(target, channel, end, seconds, turn), target);
}

Tween LocalAngles(Ref<Transform> target, Vec3 end, float seconds, Turn turn) {
    const Channel<Quat> channel{&Transform::LocalRotation, &Transform::SetLocalRotation};
    return Play(std::make_shared<TurnMotion>(target, channel, end, seconds, turn), target);
}

}  // namespace kerbside::tween
