#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/CanvasItem.h"
#include "game/Character/ArmorInstance/ArmorInstance.h"
#include "skeleton/SkeletonSprite.h"
#include "skeleton/Skin.h"

// The three body sets of one zombie look (whole, arm off, head off), built once from named
// skins of the skeleton data, and the composing of the skin "Current" from one of them and the
// armour pieces' skins. Kinds keep one set per look and compose at every change of stage.
class ZombieSkinSet {
public:
    // A set's name and the named skins it is made of, in order; empty names are none.
    struct Recipe {
        std::string_view name;
        std::array<std::string_view, 3> skins;
    };
    using Recipes = std::array<Recipe, 3>;
    // The body sets most kinds build: a head, and the body with its arm whole or broken.
    static constexpr Recipes kPlainBodySets{{
        {"Whole", {"Head", "ArmWhole"}},
        {"ArmBreak", {"Head", "ArmBreak"}},
        {"HeadBreak", {"ArmBreak"}},
    }};
    // An armour piece and its skins for the piece's stage -1, 0, 1.
    struct PieceSkins {
        std::string_view armor;
        std::array<std::string_view, 3> stages;
    };
    // A front piece drawn on a body of its own: at this piece the composing starts over from
    // `set` for the body stage, and `shown` is made visible.
    struct Rebuild {
        std::string_view armor;
        const ZombieSkinSet& set;
        engine::CanvasItem* shown;
    };
    // Told the name of a named skin the skeleton lacks.
    using MissingReport = std::function<void(std::string_view)>;

    // Builds the sets; a missing named skin is reported and left out.
    void Build(const skeleton::SkeletonSprite* sprite, const Recipes& recipes,
               const MissingReport& missing);
    // Body stage -1, 0 or 1; null for any other stage.
    const skeleton::Skin* Exact(int stage) const;
    // -1 whole, 0 arm off, any other stage head off.
    const skeleton::Skin& Nearest(int stage) const;

    // The listed piece's skin for its stage; null for a piece the table does not list.
    static const PieceSkins* Find(std::span<const PieceSkins> table, std::string_view armor);
    static std::string_view ForStage(const PieceSkins& skins, int stage);
    // Reports every piece skin of the table the skeleton lacks.
    static void Check(const skeleton::SkeletonSprite* sprite, std::span<const PieceSkins> table,
                      const MissingReport& missing);
    // Adds the named skin of the sprite's data, when it has one.
    static void AddNamed(skeleton::Skin& skin, const skeleton::SkeletonSprite& sprite,
                         std::string_view name);
    // "Current" of the set for the body stage (none for a stage without one) and then each
    // listed piece's skin in list order, set on the sprite.
    void Show(skeleton::SkeletonSprite* sprite, int bodyStage, std::span<const ArmorInstance> armor,
              std::span<const PieceSkins> table) const;

    // The walker's way: "Current" of the nearest set for the body stage, then `dress` (empty:
    // none), then each listed piece in list order, the rebuild piece starting over.
    void ShowRebuilt(skeleton::SkeletonSprite* sprite, int bodyStage, std::string_view dress,
                     std::span<const ArmorInstance> armor, std::span<const PieceSkins> table,
                     const Rebuild& rebuild) const;

private:
    std::array<skeleton::Skin, 3> sets_;
};
