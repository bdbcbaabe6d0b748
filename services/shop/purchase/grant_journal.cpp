/*
 * Notes in a preference which transactions the next save will contain, beside a SHA-256 of the
 * save file as it stands. Saved hashes the file again, and a different result shows that it was
 * written after the note. Write must therefore come before the save is written, or the two hashes
 * would match.
 */
#include "services/shop/purchase/grant_journal.h"

#include "foundation/store/save_file.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace dwellmix::GrantJournal {
namespace {

constexpr char kKey[] = "unconfirmed_grants";

struct Note {
    std::vector<std::string> transactionIds;
    std::string saveBefore;

    void Fields(JsonFields& field) {
        field("transactionIds", transactionIds);
        field("saveBefore", saveBefore);
    }
};

/// Empty when the file cannot be read.
std::string FingerprintOfSave() {
    const auto bytes = ReadFile(platform::Files().DataPath(kSaveFileName));
    return bytes ? Sha256Hex(*bytes) : "";
}

}  // namespace

void Write(std::vector<std::string> transactionIds) {
    // There is one key, so a new note replaces the last one.
    platform::Prefs().SetString(kKey, ToJson(Note{std::move(transactionIds), FingerprintOfSave()}));
    // Flushed at once, since the note has to outlive a run that dies.
    platform::Prefs().Save();
}

std::vector<std::string> Saved() {
    if (!platform::Prefs().HasKey(kKey)) return {};
    // A note that cannot be parsed becomes an empty one, which yields no transactions below.
    const Note note = FromJson<Note>(platform::Prefs().GetString(kKey)).ValueOr({});
    const std::string saveNow = FingerprintOfSave();
    // In doubt, the player is paid twice rather than never.
    if (note.saveBefore.empty() || saveNow.empty() || saveNow == note.saveBefore) return {};
    return note.transactionIds;
}

void Clear() {
    if (!platform::Prefs().HasKey(kKey)) return;
    platform::Prefs().DeleteKey(kKey);
    platform::Prefs().Save();
}

}  // namespace dwellmix::GrantJournal
