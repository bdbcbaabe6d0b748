/*
 * Loads the JSON tables and texts under data/ into typed rows and answers lookups on them.
 * ReadBoards puts together one BoardContent per board, and Boards keeps the result for the rest of
 * the run, as English does with the texts. A file that cannot be read is therefore reported once,
 * in the test that first asks for such cached data. Home relies on the home board being the first
 * one added.
 */
#include "tests/content/shipped_content.h"

#include <fstream>
#include <sstream>

#include "foundation/toolkit/strings.h"

namespace dwellmix::content {
namespace {

constexpr int kSeasonPointsChain = 1123;
constexpr int kTimedEventPointsChain = 1223;

BoardContent ReadBoard(const std::string& prefix, const std::string& bundle) {
    BoardContent board;
    board.prefix = prefix;
    board.bundle = bundle;
    board.items = ReadRows<ItemDataBase>(prefix + "Item_Data");
    board.tasks = ReadRows<GameTask>(prefix + "Task_Data");
    board.levels = ReadRows<PlayerLevelData>(prefix + "Level_Data");
    board.firstBoard = ReadRows<Placement>(prefix + "First_Board_Data");
    // FirstDropsTable builds its name from the prefix, so the prefix has to be set by now. Unlike
    // ReadRows, ReadTable accepts a table without rows.
    board.firstDrops = ReadTable<std::vector<InitItemIDs>>(board.FirstDropsTable());
    // ReadSource fails the test on a missing file, so the recipe table is asked for only if the
    // board has a recipe item.
    if (std::ranges::count(board.items, ItemType::Recipe, &ItemDataBase::ItemType) > 0) {
        board.recipeItems = ReadRows<RecipeItem>(prefix + "Item_Type_8_Data");
    }
    return board;
}

std::vector<BoardContent> ReadBoards() {
    std::vector<BoardContent> boards;
    boards.push_back(ReadBoard("", "iconitem"));
    for (const Path& file : FilesBelow("data/tables/Event")) {
        const std::string name = file.filename();
        if (!name.ends_with("_Item_Data.json")) continue;
        // "EV101_Item_Data.json" is cut to "EV101" and then to "101", which gives the prefix
        // "Event/EV101_" and the bundle "event101".
        const std::string number = ReplaceAll(name.substr(0, name.find('_')), "EV", "");
        boards.push_back(ReadBoard("Event/EV" + number + "_", "event" + number));
    }
    boards.push_back(ReadBoard("SeasonEvent/SSEV102_", "ss_event102"));
    return boards;
}

}  // namespace

Path ProjectPath(const Path& relative) {
    return DWELLMIX_SOURCE_DIR / relative;
}

std::string ReadSource(const Path& relative) {
    std::ifstream file(ProjectPath(relative));
    EXPECT_TRUE(file) << relative.string() << " is missing";
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<Path> FilesBelow(const Path& folder) {
    std::vector<Path> files;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ProjectPath(folder), missing)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(DWELLMIX_SOURCE_DIR));
    }
    // Directories are walked in no particular order. Sorting gives the event boards the same order
    // on every machine.
    std::ranges::sort(files);
    return files;
}

bool HasFile(const Path& folder, const std::string& fileName) {
    // Each folder is listed once per run, so files added after the first question about it are not
    // noticed.
    static std::map<Path, std::vector<Path>> listings;
    if (!listings.contains(folder)) listings[folder] = FilesBelow(folder);
    return std::ranges::any_of(listings[folder], [&](const Path& file) { return file.filename() == fileName; });
}

const Texts& English() {
    static const auto texts = ReadJsonSource<Texts>("data/texts/English.json");
    return texts;
}

testing::AssertionResult HasText(const std::string& key) {
    if (English().contains(key)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "data/texts/English.json lacks \"" << key << '"';
}

std::vector<std::string> CommaList(std::string_view text) {
    if (text.empty()) return {};
    const auto pieces = Split(text, ',');
    return {pieces.begin(), pieces.end()};
}

void Placement::Fields(JsonFields& field) {
    field("ID", ID);
    field("Point", Point);
    field("ITEM_STATUS", status);
}

void RecipeItem::Fields(JsonFields& field) {
    field("ItemID", ItemID);
    for (const std::string key : {"Slot1", "Slot2", "Slot3"}) {
        std::vector<std::string> accepted;
        std::string icon;
        field(key, accepted);
        field(key + "Icon", icon);
        // Both lists grow together, so one index fits both, but it is not the slot's number: with
        // only Slot1 and Slot3 filled, Slot3 ends up at index 1.
        if (!accepted.empty()) {
            slots.push_back(accepted);
            slotIcons.push_back(icon);
        }
    }
    field("Receipts", Receipts);
}

testing::AssertionResult BoardContent::HasItem(std::string_view id) const {
    if (items.Find(id)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << prefix << "Item_Data has no item \"" << id << '"';
}

const std::vector<BoardContent>& Boards() {
    static const auto boards = ReadBoards();
    return boards;
}

const BoardContent& Home() {
    return Boards().front();
}

bool IsEventPoints(std::string_view id) {
    const int chain = ItemId::Parse(id).chain;
    return chain == kSeasonPointsChain || chain == kTimedEventPointsChain;
}

std::vector<DecoRoomData> ReadRooms() {
    std::vector<DecoRoomData> rooms;
    for (const auto& house : ReadRows<HouseData>("DecorateConfig")) {
        rooms.insert(rooms.end(), house.Rooms.begin(), house.Rooms.end());
    }
    return rooms;
}

}  // namespace dwellmix::content
