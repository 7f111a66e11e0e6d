#include "promotion/protocol/JsonCustom.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Enums.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "promotion/PromotDebug.h"
#include "promotion/protocol/Replies.h"
#include "promotion/protocol/Requests.h"

namespace kerbside::JsonCustom {
namespace {

/// Every frame may walk a list of games, so a server must not make one endless.
constexpr size_t maxListLength = 500;

struct Writer {
    using Json = nlohmann::ordered_json;

    Writer& operator()(const char* key, const auto& value) {
        object[key] = Write(value);
        return *this;
    }

    static Json Write(const std::string& text) { return text; }

    template <class T>
    static Json Write(const std::vector<T>& list) {
        Json array = Json::array();
        for (const T& item : list) array.push_back(Write(item));
        return array;
    }

    static Json Write(const auto& record) {
        Writer writer;
        record.Fields(writer);
        return std::move(writer.object);
    }

    Json object;
};

struct Reader {
    using Json = nlohmann::json;

    Reader& operator()(const char* key, auto& value) {
        if (const auto found = object.find(key); found != object.end() && !found->is_null()) {
            Read(*found, value);
        }
        return *this;
    }

    static void Require(bool fits, const char* wanted) {
        if (!fits) throw std::runtime_error(fmt::format("expected {}", wanted));
    }

    static void Read(const Json& json, std::string& text) { json.get_to(text); }
    static void Read(const Json& json, bool& flag) { json.get_to(flag); }
    static void Read(const Json& json, double& number) { json.get_to(number); }

    static void Read(const Json& json, PromotResourceType& type) {
        Require(json.is_number_integer() && std::in_range<int>(json.get<int64_t>()),
                "a type's number");
        type = static_cast<PromotResourceType>(json.get<int>());
    }

    static void Read(const Json& json, PromotGame& game) {
        game = std::make_shared<PromotGame::element_type>();
        Read(json, *game);
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        Require(json.is_array() && json.size() <= maxListLength, "a list of reasonable length");
        for (const Json& item : json) Read(item, list.emplace_back());
    }

    static void Read(const Json& json, auto& record) {
        Require(json.is_object() || json.is_null(), "an object");
        Reader reader{json};
        record.Fields(reader);
    }

    const Json& object;
};

template <class T>
T Import(const std::string& text, std::optional<T> (*parse)(std::string_view), const char* kind) {
    if (text.empty()) return 0;
    const std::optional<T> number = parse(ReplaceAll(text, "\"", ""));
    if (!number) PromotDebug::LogError("String ({}) To {}, Except:not a number", text, kind);
    return number.value_or(0);
}

}  // namespace

template <class Request>
std::string ToJson(const Request& record) {
    return Writer::Write(record).dump(-1, ' ', true, Writer::Json::error_handler_t::replace);
}

template <class Reply>
std::optional<Reply> ToObject(const std::string& json) try {
    Reply reply;
    Reader::Read(Reader::Json::parse(json), reply);
    return reply;
} catch (const std::exception& error) {
    PromotDebug::LogError("JsonTo {} Error:{} -> Exception:{}", Type::NameOf(typeid(Reply)), json,
                          error.what());
    return std::nullopt;
}

template std::string ToJson(const PromotRequestBodyGameKey&);
template std::string ToJson(const PromotRequestBodyResourceType&);
template std::string ToJson(const PromotRequestBodyResourceTypeAndPage&);
template std::string ToJson(const PromotRequestBodyGameResourceList&);
template std::string ToJson(const PromotRequestBodyExample&);
template std::string ToJson(const PromotEventBodyClientDevice&);
template std::string ToJson(const PromotEventBodyDeviceAndPromotIds&);

template std::optional<PromotResponseBodyMessage> ToObject(const std::string&);
template std::optional<PromotResponseBodyPromotFlag> ToObject(const std::string&);
template std::optional<PromotResponseBodyOnPromotGames> ToObject(const std::string&);
template std::optional<PromotResponseBodyUnPromotGames> ToObject(const std::string&);
template std::optional<PromotResponseBodyAdditionPromotGames> ToObject(const std::string&);

std::vector<std::string> EnumIntToString(const PromotResourceTypes& types) {
    std::vector<std::string> numbers;
    for (const PromotResourceType type : types) numbers.push_back(ToText(static_cast<int>(type)));
    return numbers;
}

bool ImporterFunc_Bool(const std::string& text) {
    return ImporterFunc_Bool(Import(text, ParseInt, "Bool"));
}
bool ImporterFunc_Bool(int value) {
    return value == 1;
}
double ImporterFunc_Float(const std::string& text) {
    return Import(text, ParseDouble, "double");
}

PromotResourceType ImporterFunc_PromotResourceType(const std::string& text) {
    return ImporterFunc_PromotResourceType(Import(text, ParseInt, "PromotResourceType"));
}

PromotResourceType ImporterFunc_PromotResourceType(int value) {
    const auto type = static_cast<PromotResourceType>(value);
    if (EnumName(type).empty()) {
        throw std::out_of_range(fmt::format("Error value {} for PromotResourceType type", value));
    }
    return type;
}

}  // namespace kerbside::JsonCustom
