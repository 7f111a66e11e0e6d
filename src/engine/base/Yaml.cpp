/*
 * Turns YAML text into a tree of values and back. Parse feeds the events of yaml-cpp to a
 * TreeBuilder, which keeps the open values on a stack: Open pushes one, and Close pops it and
 * hands it to its parent as a list item, a map key or a map member. Format goes the other way,
 * with OneLine for what fits on a line and WriteBlock for what must be broken up. Exceptions of
 * the parser are rethrown as ContentError, with file and line.
 */
#include "engine/base/Yaml.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace kerbside::yaml {
namespace {

constexpr size_t maxDepth = 100;
constexpr size_t maxValues = 2'000'000;  // Nested aliases multiply.
constexpr size_t lineWidth = 100;

const char* Intern(std::string_view fileName) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock lock(mutex);
    // The nodes of a std::set do not move when others are added, so the pointer stays good, and a
    // name seen before gives the same pointer again.
    return names.emplace(fileName).first->c_str();
}

/// Builds the tree straight from the parser's events, which is much faster than going through the
/// library's own nodes.
class TreeBuilder : public YAML::EventHandler {
public:
    explicit TreeBuilder(const char* file) : file(file) {}

    Value root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Open({}, mark, anchor);
        Close();
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& text) override {
        Open(text, mark, anchor);
        Close();
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = anchors.find(anchor);
        // An anchor is recorded only when its value closes, so an alias within that value does not
        // find it.
        if (found == anchors.end()) throw ContentError(At(mark), "an alias inside its own anchor");
        Open(found->second.value, mark, 0);
        // The copy counts with everything inside it, so that short text full of nested aliases
        // still runs into maxValues.
        count += found->second.size;
        Close();
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(Value::List(), mark, anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(Value::Map(), mark, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    // A value whose end has not been reached. In a map, `key` is set between the end of a key and
    // the end of its member; `countBefore` lets Close work out how many values the whole holds.
    struct Unfinished {
        Value value;
        YAML::anchor_t anchor;
        size_t countBefore;
        std::optional<Value> key;
    };
    struct Anchored {
        Value value;
        size_t size;
    };

    // The parser counts lines from 0, places from 1.
    Place At(const YAML::Mark& mark) const { return {file, mark.line + 1}; }

    void Open(Value value, const YAML::Mark& mark, YAML::anchor_t anchor) {
        value.place = At(mark);
        // The stack holds the ancestors still open, so a value opened here may have at most 100 of
        // them.
        if (stack.size() > maxDepth || count > maxValues) value.Fail("the content is too large");
        stack.push_back({std::move(value), anchor, count++});
    }

    void Close() {
        Unfinished done = std::move(stack.back());
        stack.pop_back();
        // The copy must be taken before the value is moved into its parent. A list of three
        // scalars is recorded with a size of 4.
        if (done.anchor) anchors[done.anchor] = {done.value, count - done.countBefore};
        if (stack.empty()) {
            root = std::move(done.value);
        } else if (Unfinished& parent = stack.back(); parent.value.IsList()) {
            parent.value.Add(std::move(done.value));
        } else if (!parent.key) {
            parent.key = std::move(done.value);
        } else {
            // Keys are compared as text, and a list or map as a key fails in AsText.
            const std::string key = parent.key->AsText();
            if (parent.value.Find(key)) parent.key->Fail(fmt::format("'{}' is given twice", key));
            // Later errors about the member then name the line of its key, even where the value
            // starts further down.
            done.value.place = parent.key->place;
            parent.value.Entries().push_back({key, std::move(done.value)});
            parent.key.reset();
        }
    }

    const char* file;
    std::vector<Unfinished> stack;
    std::map<YAML::anchor_t, Anchored> anchors;
    size_t count = 0;
};

std::string Scalar(const std::string& text) {
    YAML::Emitter out;
    // Inside a flow sequence the emitter also quotes text that only matters there, such as "a, b".
    // The brackets around the result are then cut off, so it can stand in a list, a map or a
    // block.
    out << YAML::Flow << YAML::BeginSeq << text << YAML::EndSeq;
    return {out.c_str() + 1, out.size() - 2};
}

/// YAML takes a key of more than 1024 characters only after a question mark.
std::string Key(const std::string& key) {
    constexpr size_t longestPlainKey = 1024;
    const std::string text = Scalar(key);
    return text.size() > longestPlainKey ? "? " + text + " " : text;
}

std::string OneLine(const Value& value) {
    std::vector<std::string> parts;
    switch (value.GetKind()) {
        case Value::Kind::None: return "~";
        case Value::Kind::Bool: return value.AsBool() ? "true" : "false";
        case Value::Kind::List:
            for (const Value& item : value.Items()) parts.push_back(OneLine(item));
            return "[" + Join(parts, ", ") + "]";
        case Value::Kind::Map:
            for (const auto& [key, member] : value.Entries()) {
                parts.push_back(Key(key) + ": " + OneLine(member));
            }
            return "{" + Join(parts, ", ") + "}";
        // Numbers and text come here. An object or a resource has no text form, so AsText throws.
        default: return Scalar(value.AsText());
    }
}

bool Fits(const Value& value, size_t column) {
    if (!value.IsList() && !value.IsMap()) return true;
    const size_t length = OneLine(value).size();
    // "[]" and "{}" stay on the line however far right they start, since WriteBlock would write
    // nothing for them and they would read back as none.
    return length <= 2 || column + length <= lineWidth;
}

/// Writes a list or a map, one member a line; the first line is already indented.
void WriteBlock(const Value& value, size_t indent, std::string& out) {
    std::string margin;
    const auto write = [&](const std::string& head, const Value& member, bool breaks) {
        // The margin is empty for the first member, whose line is already indented, and `indent`
        // spaces from then on.
        out += std::exchange(margin, std::string(indent, ' ')) + head;
        if (Fits(member, indent + head.size() + 1)) {
            out += " " + OneLine(member) + "\n";
        } else {
            // A list item starts right behind its dash, as in "- a: 1", and its further lines
            // align two columns in. A map member starts on a new line, two columns deeper.
            out += breaks ? "\n" + margin + "  " : " ";
            WriteBlock(member, indent + 2, out);
        }
    };
    if (value.IsList()) {
        for (const Value& item : value.Items()) write("-", item, false);
    } else {
        for (const auto& [key, member] : value.Entries()) {
            // The value of a long key goes on the next line.
            std::string head = Key(key);
            if (head.starts_with("? ")) head += "\n" + std::string(indent, ' ');
            write(head + ":", member, true);
        }
    }
}

}  // namespace

Value Parse(const std::string& text, std::string_view fileName) {
    const char* file = Intern(fileName);
    TreeBuilder builder(file);
    builder.root.place = {file, 1};
    try {
        std::istringstream stream(text);
        // Only the first document of the text is read. A ContentError thrown by the builder is no
        // YAML::Exception and passes the handler below unchanged.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError({file, error.mark.line + 1}, error.msg);
    }
    // A member of a local is not moved implicitly on return, so without std::move the whole tree
    // would be copied.
    return std::move(builder.root);
}

Value Load(const std::filesystem::path& file) {
    const auto text = files::Read(file);
    if (!text) throw ContentError({}, fmt::format("cannot read {}", file.string()));
    return Parse(*text, file.string());
}

std::string Format(const Value& value) {
    // A map with entries is written as a block however short it is; anything else at the top goes
    // on one line, without a line break at the end.
    if (!value.IsMap() || value.Entries().empty()) return OneLine(value);
    std::string out;
    WriteBlock(value, 0, out);
    return out;
}

}  // namespace kerbside::yaml
