#pragma once

#include <array>
#include <string>

namespace kerbside {
class Car;
}

namespace kerbside::playtest {

/// The pedal a player's other hand keeps down.
enum class Pedal { None, Forward, Back, Handbrake };

/// Presses and lets go of the driving keys, as a player's keyboard does: each key is either down
/// or up. It steers by feel: it knows how quickly the wheels follow a key on the vehicle in hand,
/// and picks the key that brings them nearest to where they are wanted.
class KeyHands {
public:
    /// `steering` is the share of full lock wanted, from -1 (left) to 1, for the next `seconds`.
    void Press(const Car& car, float steering, Pedal pedal, float seconds);
    void LetGo();

    /// Key presses so far.
    int Presses() const { return presses; }

private:
    enum Key { Left, Right, Up, Down, Space, keyCount };

    void Hold(Key key, bool down);

    std::array<bool, keyCount> held{};
    float wheels = 0;  ///< Where it feels the steering to be, as a share of full lock.
    float owing = 0;   ///< Share of lock times seconds steered beyond what was wanted.
    int presses = 0;
};

}  // namespace kerbside::playtest
