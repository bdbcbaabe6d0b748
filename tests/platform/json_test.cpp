/*
 * Checks the JSON layer from three sides: reading and writing records, agreement with the nlohmann
 * library, and comparing records without writing them as text. Item and Save name their fields
 * once, in Fields, and that one list serves reading, writing, copying and comparing. Save has a
 * field of each supported kind, and its defaults differ from empty values where a test must tell
 * "absent" from "empty".
 */
#include "platform/json.h"

#include "platform/json_document.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

namespace dwellmix {
namespace {

// Records hold the number and not the name, so Sealed is written as 4.
enum class Status { None, Sealed = 4 };

struct Item {
    std::string id = "none";
    Status status = Status::None;

    void Fields(JsonFields& field) {
        field("id", id);
        field("status", status);
    }
};

struct Save {
    int level = 1;
    double stamp = 0;
    float spent = 0;
    bool flag = false;
    // Three states matter here: a missing field keeps "guest", a null empties the optional, and an
    // empty text is a value of its own.
    std::optional<std::string> user = "guest";
    std::shared_ptr<Item> held;
    std::vector<std::shared_ptr<Item>> items;
    std::vector<int> slots{4};
    std::map<std::string, unsigned> crcs;

    void Fields(JsonFields& field) {
        field("level", level);
        // This is written but not read back: the text below that gives "?" for it still loads.
        field.Computed("next", level + 1);
        field("stamp", stamp);
        field("spent", spent);
        field("flag", flag);
        field("user", user);
        field("held", held);
        field("items", items);
        field("slots", slots);
        field("crcs", crcs);
    }
};

TEST(JsonTest, WritesBackWhatItReadInTheOrderOfTheFieldList) {
    // The text must come back byte for byte, which pins the order of fields and the shortest form
    // of numbers: the float is written as 0.99 and not with the digits a double would show. The
    // empty slots replace the default {4} instead of adding to it.
    const std::string text = R"({"level":7,"next":8,"stamp":826451200.1234567,"spent":0.99,"flag":true,"user":null,)"
                             R"("held":{"id":"\"é\\\n","status":4},"items":[{"id":"a","status":0}],"slots":[],)"
                             R"("crcs":{"a":4294967295,"b":0}})";
    const auto save = FromJson<Save>(text);
    ASSERT_TRUE(save) << save.Error();
    EXPECT_EQ(ToJson(*save), text);
}

TEST(JsonTest, ForgivesWhatHasOneSensibleMeaning) {
    // A whole 3.0 passes for an int, a text for a number, a 1 for true and a number for a text. A
    // null leaves slots at its default, and a null among the items is dropped, so two of the three
    // remain.
    const auto save = FromJson<Save>(
        R"({"next":"?","other":[{}],"level":3.0,"stamp":"2.5","flag":1,"slots":null,"items":[null,{"id":20},{}]})");
    ASSERT_TRUE(save) << save.Error();
    EXPECT_EQ(save->level, 3);
    EXPECT_EQ(save->stamp, 2.5);
    EXPECT_TRUE(save->flag);
    EXPECT_EQ(save->user, "guest");
    EXPECT_EQ(save->slots, std::vector{4});
    EXPECT_EQ(ToJson(save->items), R"([{"id":"20","status":0},{"id":"none","status":0}])");
}

TEST(JsonTest, SaysWhatIsWrongWithTheRest) {
    // Each text is paired with a word that the error must contain, for a bad value mostly the name
    // of its field. The limits are those of the field's type: 2147483648 is one above the largest
    // int, and 1e300 fits a double but not a float. The last text nests inside a field that Save
    // does not have, so skipped values count towards the depth as well.
    const std::pair<std::string, std::string> cases[] = {
        {"", "malformed"},
        {R"({"level":1} x)", "malformed"},
        {"{\"user\":\"\xFF\"}", "malformed"},
        {"null", "null"},
        {"[]", "not an object"},
        {R"({"stamp":1e999})", "out of range"},
        {R"({"stamp":"nan"})", "stamp"},
        {R"({"spent":1e300})", "spent"},
        {R"({"level":2147483648})", "level"},
        {R"({"level":1.5})", "level"},
        {R"({"crcs":{"room":-1}})", "room"},
        {R"({"items":{}})", "items"},
        {R"({"items":[{"status":"open"}]})", "status"},
        {R"({"other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", "too deeply"},
    };
    for (const auto& [text, complaint] : cases) {
        const auto save = FromJson<Save>(text);
        EXPECT_FALSE(save) << complaint;
        EXPECT_THAT(save.Error(), testing::HasSubstr(complaint));
    }
    // The escaped quote does not end the text. Whoever took it for the end would count the 200
    // brackets after it as nesting.
    EXPECT_TRUE(FromJson<Save>(R"({"user":"\")" + std::string(200, '[') + "\"}")) << "brackets in a text do not nest";
}

// The reader reads a text in a pass of its own, and leaves to the library only what it would read otherwise.
TEST(JsonTest, ReadsWhatTheLibraryReadsAsTheLibraryReadsIt) {
    // The verdict on each text comes from the library at run time, so both good and bad texts can
    // stand here. They gather the edges: integers at and just past 64 bits, repeated keys,
    // surrogate pairs and lone halves, overlong UTF-8, and numbers with a part missing.
    const std::string texts[] = {
        R"({"b":[1,-0,-1.5e+3,0.1,1E-5,18446744073709551615,-9223372036854775808],"a":{"d":[],"c":{}}})",
        R"([999999999999999999,-999999999999999999,1000000000000000000,-1000000000000000000])",
        R"({"a":1,"a":2,"b":{"x":true,"x":null}})",
        R"([{"a":1,"b":2},{"a":3,"b":4},{"a":5,"a":6}])",
        R"([{"a":1,"b":2},{"b":3,"b":4}])",
        R"(["\ud83c\udfe0","\u00e9\/\u0000\t","Viá»t ð "," \" \\ "])",
        R"([18446744073709551616,-9223372036854775809,123456789012345678901234567890,1e-400,4.9e-324,1.5e308])",
        "\xEF\xBB\xBF [ true , false , null ] ",
        R"(["\udc00"])",
        R"(["\ud800"])",
        R"(["\ud800\u0041"])",
        R"(["\u12"])",
        R"(["\x"])",
        "[\"\xC0\x80\"]",
        "[\"\xED\xA0\x80\"]",
        "[\"\xF4\x90\x80\x80\"]",
        "[\"\xE0\x9F\xBF\"]",
        "[\"a\tb\"]",
        "[01]",
        "[1.]",
        "[.5]",
        "[1e]",
        "[-]",
        "[1,]",
        R"({"a":1,})",
        "[2e308]",
        "[tru]",
        "[] []",
        "",
    };
    for (const std::string& text : texts) {
        // A text may hold a list or an object at its top, so both are tried, and it counts as read
        // if either fits.
        const auto read = FromJson<std::vector<RawJson>>(text);
        const auto object = FromJson<std::map<std::string, RawJson>>(text);
        ASSERT_EQ(read || object, nlohmann::json::accept(text)) << text;
        if (read || object) {
            // The library throws on a text it refuses, so this must stay behind the check above.
            // Its dump sorts the keys, and so does the map.
            const std::string library = nlohmann::json::parse(text).dump();
            EXPECT_EQ(read ? ToJson(*read) : ToJson(*object), library) << text;
        }
    }
}

TEST(JsonTest, ReadsManyEmptyListsAndObjectsInOnePassAsThoughNoneNested) {
    std::string text = "[";
    // These lists and objects stand side by side, twice as many as the allowed depth. A count that
    // grew at each opening but did not shrink at each closing would refuse them.
    for (int i = 0; i < 2 * kJsonMaxDepth; ++i) text += i % 2 ? "{}," : "[],";
    text += "[[1]]]";
    JsonDocument document;
    EXPECT_TRUE(document.Parse(text)) << "the text nests two deep";
    EXPECT_FALSE(document.Parse(std::string(kJsonMaxDepth + 1, '[') + std::string(kJsonMaxDepth + 1, ']')));
}

TEST(JsonTest, AlwaysWritesWhatItCanRead) {
    // JSON has no infinity, and a lone 0xFF is not UTF-8. Written as they are, either would make a
    // text that cannot be read again, so the bad byte becomes U+FFFD.
    const Save save{.stamp = std::numeric_limits<double>::infinity(), .user = "a\xFF"};
    const auto read = FromJson<Save>(ToJson(save));
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->user, "a\uFFFD");
}

// Two records that write the same text compare the same, and any change that the text would show tells them apart,
// down to the records that they share through pointers; so does a record and the image of the other.
/// Lists a copy of its field, which a comparison cannot find in another record.
struct Copying {
    int level = 1;

    void Fields(JsonFields& field) {
        // The list gets a local variable, whose address lies outside the record and so says
        // nothing about where another record keeps the field. The answer then is "different", even
        // for equal records.
        int copy = level;
        field("level", copy);
    }
};

TEST(JsonTest, ComparesRecordsByWhatTheyWrite) {
    EXPECT_FALSE(SameJson(Copying{}, Copying{})) << "what it cannot compare counts as a difference";

    const Save save{.items = {std::make_shared<Item>(), nullptr}, .crcs = {{"a", 1}}};
    Save copy = DeepCopy(save);
    // The changes below reach into items[0]. If the copy shared it, they would alter the original
    // too, and the two would still look the same.
    ASSERT_NE(copy.items[0], save.items[0]);
    EXPECT_TRUE(SameJson(copy, save));
    std::string image;
    AppendImage(image, save);
    EXPECT_TRUE(MatchesImage(copy, image));
    EXPECT_FALSE(MatchesImage(copy, image + '\0')) << "an image is matched to its end";

    // Each change touches one field in a way that a careless comparison could miss: -0.0 equals
    // 0.0 but is written differently, an absent user is not an empty one, and "nonf" is as long as
    // "none".
    const std::vector<std::function<void(Save&)>> changes = {
        [](Save& s) { s.level = 2; },
        [](Save& s) { s.stamp = -0.0; },
        [](Save& s) { s.spent = 1e-30F; },
        [](Save& s) { s.flag = true; },
        [](Save& s) { s.user.reset(); },
        [](Save& s) { s.user = ""; },
        [](Save& s) { s.held = std::make_shared<Item>(); },
        [](Save& s) { s.items[0]->id = "nonf"; },
        [](Save& s) { s.items[0]->status = Status::Sealed; },
        [](Save& s) { s.items.pop_back(); },
        [](Save& s) {
            s.slots = {4, 0};
        },
        [](Save& s) { s.slots.clear(); },
        [](Save& s) {
            s.crcs = {{"b", 1}};
        },
        [](Save& s) { s.crcs["a"] = 0; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        Save changed = DeepCopy(save);
        changes[i](changed);
        // This guards the table itself: a change that the text did not show would make the
        // expectations below meaningless.
        ASSERT_NE(ToJson(changed), ToJson(save)) << "change " << i;
        EXPECT_FALSE(SameJson(changed, save)) << "change " << i;
        // Both directions are tried because a list or a pointer may be longer or set on one side
        // only.
        EXPECT_FALSE(SameJson(save, changed)) << "change " << i;
        EXPECT_FALSE(MatchesImage(changed, image)) << "change " << i;
        std::string changedImage;
        AppendImage(changedImage, changed);
        EXPECT_FALSE(MatchesImage(save, changedImage)) << "change " << i;
        EXPECT_EQ(ToJson(save), ToJson(Save{.items = {std::make_shared<Item>(), nullptr}, .crcs = {{"a", 1}}}))
            << "a deep copy shares nothing, change " << i;
    }
}

}  // namespace
}  // namespace dwellmix
