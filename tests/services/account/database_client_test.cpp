/*
 * Compares the record that Write builds around an already serialised save with the one made by
 * serialising the whole record, which must match to the letter.
 */
#include "services/account/database_client.h"

#include <gtest/gtest.h>

#include "platform/json.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {
namespace {

TEST(DatabaseClientText, OfASaveAlreadyWrittenIsThatOfTheWholeEnvelope) {
    HeadlessGame game;
    GameData save = PreparedSave("0_1_5");
    Put(save, "3_1_1", {2, 4});
    save.userID = "Zoë \"the\" tester";
    struct Case {
        const char* clientId;
        double dateTime;
    };
    // Quotes, a line break and non-ASCII letters test the escaping; a fraction, a number above
    // 2^53 and a negative exponent test the number format.
    for (const Case row :
         {Case{"abc", 0}, Case{"Zoë \"the\" tester\n", 852076800.125}, Case{"", 1e16 + 2}, Case{"null", -3.5e-7}}) {
        SCOPED_TRACE(row.clientId);
        save.SaveTime = row.dateTime;
        EXPECT_EQ(DatabaseClient::Write(row.clientId, row.dateTime, ToJson(save)),
                  ToJson(DatabaseClient{row.clientId, row.dateTime, save}));
    }
}

}  // namespace
}  // namespace dwellmix
