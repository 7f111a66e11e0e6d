/*
 * Packs a model into a string of bytes and unpacks it again. `Writer` and `Reader` both walk the
 * records through `TransferFields`, so the order of fields cannot differ between the two
 * directions. Numbers are stored as their raw bytes, lists and strings behind a 32-bit count, and
 * optional values behind a flag. `Decode` checks the signature first, then reads the whole model,
 * and only afterwards checks that the bytes came out even and that the triangles are sound.
 */
#include "engine/geometry/ModelData.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include <glm/common.hpp>

namespace kerbside {
namespace {

// `Decode` refuses data that does not start with exactly this text. A change to the fields or
// their order in `TransferFields` makes older data unreadable, so it needs a different signature.
constexpr std::string_view signature = "kerbside model 2\n";

template <class T>
concept Plain = std::is_arithmetic_v<T>;

/// The file's layout, stated once for both directions.
template <class Stream, class T>
void TransferFields(Stream& stream, T& record) {
    using Record = std::remove_const_t<T>;
    // Matches the glm vectors, which have an `x` and are passed on one component at a time. A
    // ModelVertex thus takes 12 + 12 + 8 + 4 + 4 = 40 bytes.
    if constexpr (requires { record.x; }) {
        for (int i = 0; i < record.length(); ++i) stream(record[i]);
    } else if constexpr (std::is_same_v<Record, ModelVertex>) {
        stream(record.position, record.normal, record.uv, record.colour, record.glow);
    } else if constexpr (std::is_same_v<Record, ModelBounds>) {
        stream(record.min, record.max);
    } else if constexpr (std::is_same_v<Record, SubMesh>) {
        stream(record.slot, record.translucent, record.vertices, record.indices);
    } else if constexpr (std::is_same_v<Record, ModelPart>) {
        stream(record.name, record.pivot, record.bounds, record.nearMeshes, record.farMeshes);
    } else if constexpr (std::is_same_v<Record, ModelCollider>) {
        stream(record.kind, record.bounds);
    } else {
        stream(record.parts, record.bounds, record.colliders);
    }
}

class Writer {
public:
    std::string bytes{signature};

    void operator()(const auto&... values) { (Write(values), ...); }

private:
    template <class T>
    void Write(const T& value) {
        if constexpr (Plain<T>) {
            // The bytes keep the machine's own order, so writer and reader must agree on it.
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (requires { value.size(); }) {
            // Serves strings as well as vectors: "door" takes 4 bytes of count and 4 of text.
            Write(static_cast<std::uint32_t>(value.size()));
            for (const auto& element : value) Write(element);
        } else if constexpr (requires { value.has_value(); }) {
            Write(value.has_value());
            if (value) Write(*value);
        } else {
            TransferFields(*this, value);
        }
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    void operator()(auto&... values) { (Read(values), ...); }
    bool ReadEverything() const { return !overrun && rest.empty(); }

private:
    template <class T>
    void Read(T& value) {
        // Read as a number first, since copying a byte other than 0 or 1 straight into a bool
        // would be undefined.
        if constexpr (std::is_same_v<T, bool>) {
            value = Next<std::uint8_t>() != 0;
        } else if constexpr (Plain<T>) {
            value = Next<T>();
        } else if constexpr (requires { value.size(); }) {
            const auto count = Next<std::uint32_t>();
            // An element takes at least one byte, so a count above the bytes left cannot be
            // honest. Checking it before the resize keeps a damaged count of four billion from
            // claiming that much memory.
            overrun |= count > rest.size();
            value.resize(overrun ? 0 : count);
            for (auto& element : value) Read(element);
        } else if constexpr (requires { value.has_value(); }) {
            if (Next<std::uint8_t>() != 0) Read(value.emplace());
        } else {
            TransferFields(*this, value);
        }
    }

    template <Plain T>
    T Next() {
        T value{};
        // Once set, `overrun` stays set: later reads give zeros and lists come out empty, so the
        // walk ends quickly and `ReadEverything` reports the failure at the end.
        overrun |= sizeof value > rest.size();
        if (overrun) return value;
        std::memcpy(&value, rest.data(), sizeof value);
        rest.remove_prefix(sizeof value);
        return value;
    }

    std::string_view rest;
    bool overrun = false;
};

// Also true for no meshes at all. With 4 vertices, the indices 0, 1, 2 pass, while 0, 1 or 0, 1, 4
// fail.
bool HoldWholeTriangles(const std::vector<SubMesh>& meshes) {
    return std::ranges::all_of(meshes, [](const SubMesh& mesh) {
        const auto exists = [&](std::uint32_t index) { return index < mesh.vertices.size(); };
        return mesh.indices.size() % 3 == 0 && std::ranges::all_of(mesh.indices, exists);
    });
}

}  // namespace

void ModelBounds::Include(glm::vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

const ModelPart* ModelData::FindPart(std::string_view name) const {
    const auto part = std::ranges::find(parts, name, &ModelPart::name);
    return part == parts.end() ? nullptr : &*part;
}

std::string ModelData::Encode() const {
    Writer writer;
    writer(*this);
    // A member is not moved out by a plain return, so without the move all the bytes would be
    // copied.
    return std::move(writer.bytes);
}

std::optional<ModelData> ModelData::Decode(std::string_view bytes) {
    if (!bytes.starts_with(signature)) return std::nullopt;
    Reader reader(bytes.substr(signature.size()));
    ModelData model;
    reader(model);
    if (!reader.ReadEverything()) return std::nullopt;
    for (const ModelPart& part : model.parts) {
        if (!HoldWholeTriangles(part.nearMeshes)) return std::nullopt;
        if (part.farMeshes && !HoldWholeTriangles(*part.farMeshes)) return std::nullopt;
    }
    return model;
}

}  // namespace kerbside
