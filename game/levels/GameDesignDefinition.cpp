/*
 * Compares, hashes and prints design items. Equality and Hash use the same three pairs, so equal
 * items hash alike, and the screening fields take no part in either. SameFields is the stricter
 * comparison, which also covers the screening fields.
 */
#include "game/levels/GameDesignDefinition.h"

#include <fmt/format.h>

#include <tuple>

namespace Velmo::Common::LevelDesign {

bool GameDesignDefinition::Item::operator==(const Item& other) const {
    return levelIndexBounds == other.levelIndexBounds && size == other.size &&
           emtpyCellBounds == other.emtpyCellBounds;
}

std::int32_t GameDesignDefinition::Item::Hash() const {
    auto h = static_cast<std::uint32_t>(levelIndexBounds.Hash());
    // Multiplying before each xor makes the order of the pairs matter, and unsigned arithmetic
    // lets the product wrap.
    h = (h * 397U) ^ static_cast<std::uint32_t>(size.Hash());
    h = (h * 397U) ^ static_cast<std::uint32_t>(emtpyCellBounds.Hash());
    return static_cast<std::int32_t>(h);
}

std::string GameDesignDefinition::Item::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}", "levelIndexBounds", levelIndexBounds.ToString(),
                       "size", size.ToString(), "emtpyCellBounds", emtpyCellBounds.ToString());
}

bool GameDesignDefinition::Item::SameFields(const Item& other) const {
    const auto fields = [](const Item& i) {
        // A field added to Item must be listed here too, or differences in it go unnoticed.
        return std::tie(i.levelIndexBounds, i.size, i.emtpyCellBounds, i.ignoreKnownEnd, i.ignoreSimplePath,
                        i.ignoreEmptyCheck, i.maxEmptyGroupSize, i.minInnerCount, i.ignoreResolutionTest,
                        i.maxSolution);
    };
    return fields(*this) == fields(other);
}

}  // namespace Velmo::Common::LevelDesign
