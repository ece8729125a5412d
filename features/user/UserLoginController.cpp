/*
 * Decides at start-up which player the session runs with and logs that player once. Initialize
 * asks GetLocalUser for a stored record and builds a new user from the configuration when it
 * returns nothing. A record that loads passes through Accept, while one that exists but cannot be
 * read goes through KeepUnreadable before the new user is made. Init must run first, as it sets
 * the pointers Initialize uses.
 */
#include "features/user/UserLoginController.h"

#include "core/storage/DataStorage.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/i18n/Localization.h"
#include "engine/log/Log.h"
#include "game/storage/PersistedKeys.h"

#include <fmt/format.h>

#include <memory>

namespace Velmo::Common::User {

namespace {

// A type T is held under `key` exactly when a read of T ignores its default.
bool HoldsText(const Engine::ISettingsStore& store, std::string_view key) {
    // Two defaults are needed because a stored text may equal one of them: a stored "a" reads as
    // "a" both times, while a missing key gives "a" and then "b".
    return store.GetString(key, "a") == store.GetString(key, "b");
}

// Copies the value under `from`, whatever its type, to `to`.
void CopyValue(Engine::ISettingsStore& store, std::string_view from, std::string_view to) {
    if (HoldsText(store, from)) {
        store.SetString(to, store.GetString(from));
    } else if (store.GetInt(from, 0) == store.GetInt(from, 1)) {
        store.SetInt(to, store.GetInt(from));
    } else {
        // Reached by elimination, so the key must exist: a missing one would also end up here and
        // be copied as a number.
        store.SetFloat(to, store.GetFloat(from));
    }
}

// Counts up to the first unused key so that earlier backups are never overwritten: with 1 and 2
// taken, the result ends in 3.
std::string FreeBackupKey(const Engine::ISettingsStore& store, const std::string& guid) {
    for (int n = 1;; ++n) {
        auto key = fmt::format("{}{}/{}", PersistedKeys::UserDataBackupPrefix, guid, n);
        if (!store.HasKey(key)) return key;
    }
}

}  // namespace

void UserLoginController::Init(IUserLogger& userLogger, ApplicationConfig& applicationConfig,
                               Engine::Localization& localization) {
    _userLogger = &userLogger;
    _applicationConfig = &applicationConfig;
    _localization = &localization;
}

void UserLoginController::Initialize() {
    auto stored = GetLocalUser();
    // A new player starts in the desktop's language; a stored one keeps the language it chose.
    if (!stored) _localization->SetCurrentLanguage(Engine::Localization::SystemLanguageCode());
    auto user = stored ? std::make_shared<User>(std::move(*stored), *_localization)
                       : std::make_shared<User>(*_applicationConfig, *_localization);
    _userLogger->Log(std::move(user));
}

std::optional<UserData> UserLoginController::GetLocalUser() {
    auto& store = PlayerPrefsStream::GetInstance().Store();
    const auto guid = store.GetString(UserData::GuidPrefsKey);
    // No identifier means that no player was stored, which is the normal first run and needs no
    // warning.
    if (guid.empty()) return std::nullopt;
    auto record = DataStorage::LoadFromPrefs<UserData>(guid);
    // A number under the key is reported as absent by the load, although something is there.
    // Treating it as unreadable sends it through the backup instead of letting the new player
    // replace it.
    if (record.state == StoredRecord<UserData>::State::Absent && store.HasKey(guid) &&
        !HoldsText(store, guid)) {
        record.state = StoredRecord<UserData>::State::Unreadable;
        record.error = "it holds a number instead of a record text";
    }
    switch (record.state) {
        case StoredRecord<UserData>::State::Loaded:
            return Accept(guid, std::move(*record.value));
        case StoredRecord<UserData>::State::Unreadable:
            KeepUnreadable(guid, record);
            return std::nullopt;
        case StoredRecord<UserData>::State::Absent:
            Engine::Log::Warning("No player record is stored under \"{}\": a new player record is created",
                                 guid);
            return std::nullopt;
    }
    return std::nullopt;
}

// The key the record was found under is its identifier, whatever the record says: saving under
// another one would leave "GUID" pointing at the old copy.
std::optional<UserData> UserLoginController::Accept(const std::string& guid, UserData data) {
    if (data.guid != guid) {
        Engine::Log::Warning("The player record under \"{}\" names the identifier \"{}\": it keeps \"{}\"",
                             guid, data.guid, guid);
        data.guid = guid;
    }
    return data;
}

void UserLoginController::KeepUnreadable(const std::string& guid, const StoredRecord<UserData>& record) {
    auto& store = PlayerPrefsStream::GetInstance().Store();
    const auto backupKey = FreeBackupKey(store, guid);
    CopyValue(store, guid, backupKey);
    // The result only changes the message: if the commit fails, the copy stays in the store and
    // the log says that it is still pending.
    const bool committed = store.Save();
    Engine::Log::Error(
        "The player record under \"{}\" cannot be read ({}): its stored value ({} bytes) is kept "
        "unchanged under \"{}\"{}; a new player record replaces it",
        guid, record.error, record.bytes.size(), backupKey,
        committed ? "" : " (not committed yet: the copy goes with the next commit)");
}

}  // namespace Velmo::Common::User
