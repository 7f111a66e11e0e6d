/*
 * Cuts an SVG sheet into one document per symbol by searching its text, without an XML parser.
 * Comments are removed first, so tags inside them are not found. Measure then reads size, density
 * and border from the tags, and each picture gets a copy of the text that is changed to show its
 * symbol. Without symbols, the root is measured and the text is kept whole. Tags and attributes
 * are views into that text, which must outlive them.
 */
#include "bake/pictures/Sheet.h"

#include <cctype>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace kerbside::bake {
namespace {

constexpr auto nowhere = std::string_view::npos;

std::string WithoutComments(std::string_view svg) {
    std::string text(svg);
    for (size_t start; (start = text.find("<!--")) != nowhere;) {
        const size_t end = text.find("-->", start);
        if (end == nowhere) throw std::runtime_error("a comment is never closed");
        // The 3 takes in the closing mark itself.
        text.erase(start, end + 3 - start);
    }
    return text;
}

/// The start tags that begin with `opening`, such as "<symbol", in the order of the file.
std::vector<std::string_view> Tags(std::string_view svg, std::string_view opening) {
    std::vector<std::string_view> tags;
    for (size_t at = svg.find(opening); at != nowhere; at = svg.find(opening, at + 1)) {
        // The view stops short of the '>', which is why error messages add one after a tag.
        tags.push_back(svg.substr(at, svg.find('>', at) - at));
    }
    return tags;
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    const std::string opening = fmt::format("{}=\"", name);
    for (size_t at = tag.find(opening); at != nowhere; at = tag.find(opening, at + 1)) {
        // Without the space before it, `id` would also match the end of `data-id`. A tag starts
        // with '<', so there is always a character before the match.
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        const std::string_view rest = tag.substr(at + opening.size());
        return rest.substr(0, rest.find('"'));
    }
    return std::nullopt;
}

// A missing attribute gives nothing and leaves the choice to the caller; one that is present but
// malformed throws.
template <size_t count>
std::optional<std::array<float, count>> Numbers(std::string_view tag, std::string_view name) {
    const auto text = Attribute(tag, name);
    if (!text) return std::nullopt;
    const std::vector<std::string> words = Split(Trim(*text), ' ');
    std::array<float, count> numbers{};
    for (size_t i = 0; i < count; ++i) {
        // A wrong number of words fails on the first pass, with the same message as a bad number.
        const auto number = words.size() == count ? ParseFloat(words[i]) : std::nullopt;
        if (!number) {
            throw std::runtime_error(fmt::format("{} needs {} number(s) in {}>", name, count, tag));
        }
        numbers[i] = *number;
    }
    return numbers;
}

Picture Measure(std::string name, std::string_view tag, std::string_view root) {
    const auto box = Numbers<4>(tag, "viewBox");
    if (!box) throw std::runtime_error(fmt::format("{} has no viewBox", name));

    Picture picture;
    picture.name = std::move(name);
    // A viewBox is x, y, width and height.
    picture.size = {(*box)[2], (*box)[3]};
    // The root comes first, so a symbol's own density overrides the sheet's; with neither, the
    // default stays.
    for (const std::string_view source : {root, tag}) {
        if (const auto density = Numbers<1>(source, "data-density"))
            picture.density = (*density)[0];
    }
    // The second test catches two negatives: size -10 at density -3 would give 30 and pass the
    // first.
    if (std::min(picture.size.x, picture.size.y) * picture.density < 1 || picture.density <= 0) {
        throw std::runtime_error(fmt::format("{} has no pixels", picture.name));
    }
    picture.border = Numbers<4>(tag, "data-border");
    if (picture.border) {
        const auto [left, top, right, bottom] = *picture.border;
        // Borders of 20 and 20 on a width of 40 are refused, as the middle would be empty.
        if (left + right >= picture.size.x || top + bottom >= picture.size.y) {
            throw std::runtime_error(
                fmt::format("the border of {} leaves nothing to stretch", picture.name));
        }
    }
    return picture;
}

}  // namespace

std::vector<Picture> SplitSheet(const std::string& name, std::string_view svg) {
    const std::string text = WithoutComments(svg);
    const std::string_view opening = "<svg";
    // The last closing tag belongs to the root even if other svg elements are nested inside it.
    const size_t end = text.rfind("</svg>");
    if (!Contains(text, opening) || end == nowhere) throw std::runtime_error("this is no SVG file");
    const std::string_view root = Tags(text, opening).front();

    std::vector<Picture> pictures;
    for (const std::string_view symbol : Tags(text, "<symbol")) {
        const auto id = Attribute(symbol, "id");
        if (!id) throw std::runtime_error(fmt::format("{}> has no id", symbol));
        // Each picture's copy has a viewBox inserted below, and XML does not allow the same
        // attribute twice.
        if (Attribute(root, "viewBox")) throw std::runtime_error("a sheet's root takes no viewBox");

        Picture picture = Measure(fmt::format("{}/{}", name, *id), symbol, root);
        picture.document = text;
        // A symbol draws nothing until it is used. This goes in before the viewBox because an
        // insertion near the front would shift `end`.
        picture.document.insert(end, fmt::format("<use href=\"#{}\"/>", *id));
        picture.document.insert(
            text.find(opening) + opening.size(),
            fmt::format(" viewBox=\"0 0 {} {}\"", picture.size.x, picture.size.y));
        pictures.push_back(std::move(picture));
    }
    if (pictures.empty()) {
        // The root stands in for the symbol's tag too, so its border counts here.
        pictures.push_back(Measure(name, root, root));
        pictures.back().document = text;
    }
    return pictures;
}

}  // namespace kerbside::bake
