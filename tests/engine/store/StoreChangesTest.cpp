/*
 * Checks how two batches of pending changes combine into one. Changes builds a batch from key and
 * value pairs through Record, and the test merges a newer batch into an older one, then compares
 * the values and the delete-all flag with the expected batch.
 */
#include "engine/store/StoreChanges.h"

#include <gtest/gtest.h>

using namespace Velmo::Engine;

namespace {

// A nullopt value records a deletion. Values given together with deleteAll stand for writes made
// after it, so they survive.
StoreChanges Changes(std::initializer_list<std::pair<const char*, std::optional<SettingsValue>>> values,
                     bool deleteAll = false) {
    StoreChanges changes;
    changes.deleteAll = deleteAll;
    for (const auto& [key, value] : values) changes.Record(key, value);
    return changes;
}

struct MergeCase {
    const char* name;
    StoreChanges older;
    StoreChanges newer;
    StoreChanges expected;
};

// A failed commit is merged with what came after it: the result must be what writing both in
// turn would have left.
TEST(StoreChanges, MergingAppliesTheNewerChangesOverTheOlderOnes) {
    const MergeCase cases[] = {
        {"newer value wins", Changes({{"a", 1}, {"b", 2}}), Changes({{"a", 3}}),
         Changes({{"a", 3}, {"b", 2}})},
        {"deletion replaces a value", Changes({{"a", 1}}), Changes({{"a", std::nullopt}}),
         Changes({{"a", std::nullopt}})},
        {"value after a deletion", Changes({{"a", std::nullopt}}), Changes({{"a", std::string("x")}}),
         Changes({{"a", std::string("x")}})},
        {"delete all drops what came before", Changes({{"a", 1}}), Changes({{"b", 2}}, true),
         Changes({{"b", 2}}, true)},
        {"values after a delete all keep it", Changes({}, true), Changes({{"b", 2}}),
         Changes({{"b", 2}}, true)},
    };
    // Copies the case because Merge changes the older batch in place and the table is const.
    for (auto c : cases) {
        c.older.Merge(c.newer);
        EXPECT_EQ(c.older.values, c.expected.values) << c.name;
        EXPECT_EQ(c.older.deleteAll, c.expected.deleteAll) << c.name;
    }
}

}  // namespace
