#include "engine/physics/Solver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <list>
#include <map>
#include <tuple>

#include <btBulletDynamicsCommon.h>

namespace kerbside {
namespace {

/// Low, so that a vehicle scrapes along a wall instead of sticking to it.
constexpr float surfaceFriction = 0.45f;
constexpr float restingSpeed = 0.05f;
constexpr float touchingDistance = 0.01f;

/// Metres along each side of the squares of the ground whose small fixed pieces make one solid, so
/// that the broad phase keeps track of a few hundred solids rather than every post and bench.
constexpr float squareSize = 32;
/// Metres that a fixed piece may reach out across the ground from its centre and still join the
/// others in its square. A larger one, as a tile's ground, stands alone.
constexpr float largestInSquare = 8;

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

/// Equal to the bit, so that a zero keeps its sign.
bool Same(const btVector3& a, const btVector3& b) {
    const auto bits = [](btScalar value) { return std::bit_cast<std::uint32_t>(value); };
    return bits(a.x()) == bits(b.x()) && bits(a.y()) == bits(b.y()) && bits(a.z()) == bits(b.z());
}

bool Same(const btTransform& a, const btTransform& b) {
    return Same(a.getOrigin(), b.getOrigin()) && Same(a.getBasis()[0], b.getBasis()[0]) &&
           Same(a.getBasis()[1], b.getBasis()[1]) && Same(a.getBasis()[2], b.getBasis()[2]);
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    if (volume.radius == 0) return std::make_unique<btBoxShape>(ToBullet(volume.extent));
    if (volume.extent.y == 0) return std::make_unique<btSphereShape>(volume.radius);
    return std::make_unique<btCapsuleShape>(volume.radius, 2 * volume.extent.y);
}

int Group(Solver::Filter filter) {
    return static_cast<int>(1u << filter.layer);
}

/// Only a pair with a free body in it has anything to solve.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto free = [](const btBroadphaseProxy* proxy) {
            return !static_cast<btCollisionObject*>(proxy->m_clientObject)
                        ->isStaticOrKinematicObject();
        };
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
               (b->m_collisionFilterGroup & a->m_collisionFilterMask) && (free(a) || free(b));
    }
};

/// A square's corner, in squares, and the filter of its pieces.
using SquareKey = std::tuple<int, int, int, uint32_t>;

/// The small fixed pieces in one square, each a child. A contact is kept for as short a distance as
/// with the smallest of them on its own, not for one that suits the whole square.
class Square : public btCompoundShape {
public:
    btScalar getContactBreakingThreshold(btScalar factor) const override {
        btScalar least = BT_LARGE_FLOAT;
        for (int i = 0; i < getNumChildShapes(); ++i) {
            least = btMin(least, getChildShape(i)->getContactBreakingThreshold(factor));
        }
        return least;
    }
};

}  // namespace

struct Solver::Solid {
    /// `child` is a contact's index into a compound shape, and meaningless for any other.
    Collider* ColliderAt(int child) const {
        const auto index = static_cast<std::size_t>(child);
        return colliders[index < colliders.size() ? index : 0];
    }

    btRigidBody& RigidBody() const { return static_cast<btRigidBody&>(*object); }

    /// Tells whether it was put somewhere else while it sleeps, where the world would not see it.
    bool Load() const {
        btRigidBody& body = RigidBody();
        const btTransform pose = ToBullet(motion->centre, motion->rotation);
        if (Resting(body, pose)) return false;
        const bool moved = !(pose.getOrigin() == body.getWorldTransform().getOrigin());
        const bool turned = !(pose.getBasis() == body.getWorldTransform().getBasis());
        body.setWorldTransform(pose);
        body.setCenterOfMassTransform(pose);
        if (body.isKinematicObject()) {
            body.forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
            return turned && !moved;
        }
        body.setLinearVelocity(ToBullet(motion->velocity));
        body.setAngularVelocity(ToBullet(motion->spin));
        if (motion->asleep) {
            body.forceActivationState(ISLAND_SLEEPING);
        } else if (!body.isActive()) {
            body.activate();
        }
        return (moved || turned) && !body.isActive();
    }

    /// Whether loading it at `pose` would write back only what it holds already: it sleeps, is
    /// told to, and keeps its pose and speeds to the bit. Most solids stand still most of the time.
    /// A free solid's interpolated pose and speeds are left behind: the step sets the pose before
    /// anything reads it, and only a kinematic solid reads the speeds.
    bool Resting(const btRigidBody& body, const btTransform& pose) const {
        if (body.getActivationState() != ISLAND_SLEEPING || !Same(pose, body.getWorldTransform())) {
            return false;
        }
        if (body.isKinematicObject()) {
            return Same(body.getInterpolationWorldTransform(), pose) &&
                   Same(body.getInterpolationLinearVelocity(), body.getLinearVelocity()) &&
                   Same(body.getInterpolationAngularVelocity(), body.getAngularVelocity());
        }
        return motion->asleep && Same(ToBullet(motion->velocity), body.getLinearVelocity()) &&
               Same(ToBullet(motion->spin), body.getAngularVelocity());
    }

    void Store() const {
        const btRigidBody& body = RigidBody();
        if (body.isKinematicObject()) return;
        motion->asleep = !body.isActive();
        motion->velocity = FromBullet(body.getLinearVelocity());
        motion->spin = FromBullet(body.getAngularVelocity());
        if (motion->asleep) return;
        const btQuaternion rotation = body.getOrientation();
        motion->centre = FromBullet(body.getCenterOfMassPosition());
        motion->rotation = Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z());
    }

    std::vector<Collider*> colliders;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCollisionObject> object;
    Motion* motion = nullptr;  ///< None for a fixed solid.
    // Of a fixed solid, for the broad phase.
    Filter filter;
    btVector3 low;
    btVector3 high;
    std::list<Solid>::iterator place;
    // A small fixed piece keeps its shape, which is a child of its square's solid; that solid keeps
    // its pieces, and their colliders, in the order of its children.
    Solid* square = nullptr;
    int child = 0;
    std::vector<Solid*> pieces;
    SquareKey key;
};

struct Solver::World {
    World() {
        dynamics.setGravity({0, 0, 0});
        // A sleeping solid keeps its bounds, unless `Load` finds that it was moved.
        dynamics.setForceUpdateAllAabbs(false);
        dynamics.getPairCache()->setOverlapFilterCallback(&pairFilter);
    }

    static Solid& NewSolid(std::list<Solid>& list) {
        Solid& solid = list.emplace_back();
        solid.place = std::prev(list.end());
        return solid;
    }

    /// Known to the broad phase alone: the world walks its own list several times in every step.
    void Enter(Solid& solid) {
        btCollisionObject& object = *solid.object;
        object.setBroadphaseHandle(broadphase.createProxy(
            solid.low, solid.high, object.getCollisionShape()->getShapeType(), &object,
            Group(solid.filter), static_cast<int>(solid.filter.meets), &dispatcher));
    }

    void GatherTouches() {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            const auto& first = *static_cast<Solid*>(manifold.getBody0()->getUserPointer());
            const auto& second = *static_cast<Solid*>(manifold.getBody1()->getUserPointer());
            Touch touch;
            for (int j = 0; j < manifold.getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold.getContactPoint(j);
                if (point.getDistance() > touchingDistance && point.getAppliedImpulse() == 0)
                    continue;
                touch = {first.ColliderAt(point.m_index0), second.ColliderAt(point.m_index1),
                         touch.impulse + point.getAppliedImpulse()};
            }
            if (touch.first) touches.push_back(touch);
        }
    }

    /// Takes in a change to a square's pieces, and tells the broad phase if it knows the square.
    void Refit(Solid& solid) {
        solid.object->getCollisionShape()->getAabb(solid.object->getWorldTransform(), solid.low,
                                                   solid.high);
        if (btBroadphaseProxy* proxy = solid.object->getBroadphaseHandle()) {
            broadphase.setAabb(proxy, solid.low, solid.high, &dispatcher);
        }
    }

    /// A fixed solid enters the broad phase only once a moving one could touch it: until then,
    /// one on a layer that meets no mover, as what only the camera looks out for, costs nothing.
    std::list<Solid> fixed;
    std::list<Solid> moving;
    std::list<Solid> smallPieces;  ///< Each in a square's solid in `fixed`.
    std::map<SquareKey, Solid*> squares;
    uint32_t movingGroups = 0;  ///< Those of all the moving solids so far.
    std::vector<Touch> touches;

    PairFilter pairFilter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &constraints, &configuration};
};

Solver::Solver() : world(std::make_unique<World>()) {}

Solver::~Solver() {
    while (!world->moving.empty()) Remove(&world->moving.back());
    while (!world->smallPieces.empty()) Remove(&world->smallPieces.back());
    while (!world->fixed.empty()) Remove(&world->fixed.back());
}

Solver::Solid* Solver::AddFixed(const Piece& piece, Filter filter) {
    const Vec3 reach = piece.volume.Reach();
    if (std::max(reach.x, reach.z) > largestInSquare) return AddAlone(piece, filter);

    const Vec3 centre = piece.volume.centre;
    const auto corner = [](float metres) {
        return static_cast<int>(std::floor(metres / squareSize));
    };
    const SquareKey key{corner(centre.x), corner(centre.z), filter.layer, filter.meets};
    Solid*& square = world->squares[key];
    if (!square) {
        square = &World::NewSolid(world->fixed);
        square->key = key;
        square->shapes.push_back(std::make_unique<Square>());
        square->object = std::make_unique<btCollisionObject>();
        btCollisionObject& object = *square->object;
        object.setUserPointer(square);
        object.setCollisionShape(square->shapes[0].get());
        object.setFriction(surfaceFriction);
        object.forceActivationState(ISLAND_SLEEPING);
        square->filter = filter;
    }

    Solid& solid = World::NewSolid(world->smallPieces);
    solid.square = square;
    solid.child = static_cast<int>(square->pieces.size());
    auto& compound = static_cast<btCompoundShape&>(*square->shapes[0]);
    compound.addChildShape(ToBullet(centre, piece.volume.rotation),
                           solid.shapes.emplace_back(MakeShape(piece.volume)).get());
    square->colliders.push_back(piece.collider);
    square->pieces.push_back(&solid);
    world->Refit(*square);
    if (!square->object->getBroadphaseHandle() && (filter.meets & world->movingGroups)) {
        world->Enter(*square);
    }
    return &solid;
}

Solver::Solid* Solver::AddAlone(const Piece& piece, Filter filter) {
    Solid& solid = World::NewSolid(world->fixed);
    solid.colliders = {piece.collider};
    btCollisionShape& shape = *solid.shapes.emplace_back(MakeShape(piece.volume));

    solid.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *solid.object;
    object.setUserPointer(&solid);
    object.setCollisionShape(&shape);
    object.setWorldTransform(ToBullet(piece.volume.centre, piece.volume.rotation));
    object.setFriction(surfaceFriction);
    object.forceActivationState(ISLAND_SLEEPING);
    solid.filter = filter;
    const Vec3 reach = piece.volume.Reach();
    solid.low = ToBullet(piece.volume.centre - reach);
    solid.high = ToBullet(piece.volume.centre + reach);
    if (filter.meets & world->movingGroups) world->Enter(solid);
    return &solid;
}

Solver::Solid* Solver::AddMoving(std::span<const Piece> pieces, Motion& motion, bool kinematic,
                                 Filter filter) {
    Solid& solid = World::NewSolid(world->moving);
    solid.motion = &motion;
    auto compound = std::make_unique<btCompoundShape>(false);
    for (const Piece& piece : pieces) {
        solid.colliders.push_back(piece.collider);
        compound->addChildShape(ToBullet(piece.volume.centre, piece.volume.rotation),
                                solid.shapes.emplace_back(MakeShape(piece.volume)).get());
    }

    btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0 : motion.mass, nullptr,
                                                  compound.get(),
                                                  ToBullet(kinematic ? Vec3(0) : motion.inertia));
    info.m_startWorldTransform = ToBullet(motion.centre, motion.rotation);
    info.m_friction = surfaceFriction;
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = restingSpeed;
    solid.shapes.push_back(std::move(compound));
    solid.object = std::make_unique<btRigidBody>(info);

    // Fixed solids that only a solid on this layer could touch take part from now on.
    const uint32_t group = 1u << filter.layer;
    if ((world->movingGroups & group) == 0) {
        world->movingGroups |= group;
        for (Solid& standing : world->fixed) {
            if (!standing.object->getBroadphaseHandle() && (standing.filter.meets & group)) {
                world->Enter(standing);
            }
        }
    }

    btRigidBody& body = solid.RigidBody();
    body.setUserPointer(&solid);
    body.setFlags(0);  // No gyroscopic torque: nothing here spins fast enough to need it.
    if (kinematic) body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    world->dynamics.addRigidBody(&body, Group(filter), static_cast<int>(filter.meets));
    return &solid;
}

void Solver::Remove(Solid* solid) {
    if (!solid) return;
    if (Solid* square = solid->square) {
        // The last child takes the place of the one that goes.
        auto& compound = static_cast<btCompoundShape&>(*square->shapes[0]);
        const auto child = static_cast<std::size_t>(solid->child);
        compound.removeChildShapeByIndex(solid->child);
        square->colliders[child] = square->colliders.back();
        square->colliders.pop_back();
        square->pieces[child] = square->pieces.back();
        square->pieces[child]->child = solid->child;
        square->pieces.pop_back();
        world->smallPieces.erase(solid->place);
        if (!square->pieces.empty()) {
            compound.recalculateLocalAabb();
            world->Refit(*square);
            return;
        }
        world->squares.erase(square->key);
        solid = square;
    }
    if (solid->motion) {
        world->dynamics.removeRigidBody(&solid->RigidBody());
        world->moving.erase(solid->place);
    } else {
        if (btBroadphaseProxy* proxy = solid->object->getBroadphaseHandle()) {
            world->broadphase.destroyProxy(proxy, &world->dispatcher);
        }
        world->fixed.erase(solid->place);
    }
}

std::span<const Solver::Touch> Solver::Step(float seconds) {
    world->touches.clear();
    if (world->moving.empty()) return {};
    for (const Solid& solid : world->moving) {
        if (solid.Load()) world->dynamics.updateSingleAabb(solid.object.get());
    }
    world->dynamics.stepSimulation(seconds, 0);
    for (const Solid& solid : world->moving) solid.Store();
    world->GatherTouches();
    return world->touches;
}

}  // namespace kerbside
