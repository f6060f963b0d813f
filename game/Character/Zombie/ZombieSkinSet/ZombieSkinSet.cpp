/*
 * Builds three body skins from named parts and composes the skin a zombie wears from one of them
 * plus its armour. Build must run before Show or ShowRebuilt, which read the stored sets. Both
 * compose into a fresh skin, so the stored sets stay unchanged from one redraw to the next. Stages
 * run from -1 to 1 and are shifted by one to index the arrays.
 */
#include "game/Character/Zombie/ZombieSkinSet/ZombieSkinSet.h"

#include <algorithm>

void ZombieSkinSet::Build(const skeleton::SkeletonSprite* sprite, const Recipes& recipes,
                          const MissingReport& missing) {
    for (std::size_t i = 0; i < sets_.size(); ++i) {
        sets_[i] = skeleton::SkeletonSprite::NewSkin(std::string(recipes[i].name));
        for (std::string_view name : recipes[i].skins) {
            // A recipe with fewer than three skins leaves the rest empty, as "HeadBreak" does with
            // its single "ArmBreak"; these must not be reported as missing.
            if (name.empty())
                continue;
            // With a null sprite every name is reported and the sets stay empty.
            if (sprite && sprite->FindSkin(name))
                AddNamed(sets_[i], *sprite, name);
            else
                missing(name);
        }
    }
}

const skeleton::Skin* ZombieSkinSet::Exact(int stage) const {
    // Keeps the index below within 0 to 2. Stage 2 gives null here, while Nearest(2) gives the
    // head-off set.
    if (stage < -1 || stage > 1)
        return nullptr;
    return &sets_[static_cast<std::size_t>(stage + 1)];
}

const skeleton::Skin& ZombieSkinSet::Nearest(int stage) const {
    if (stage == -1 || stage == 0)
        return sets_[static_cast<std::size_t>(stage + 1)];
    return sets_[2];
}

const ZombieSkinSet::PieceSkins* ZombieSkinSet::Find(std::span<const PieceSkins> table,
                                                     std::string_view armor) {
    const auto found = std::find_if(table.begin(), table.end(), [armor](const PieceSkins& skins) {
        return skins.armor == armor;
    });
    // The pointer leads into the caller's table, so it is valid only as long as that table. With
    // duplicate names the first entry wins.
    return found == table.end() ? nullptr : &*found;
}

std::string_view ZombieSkinSet::ForStage(const PieceSkins& skins, int stage) {
    // Clamped before the shift, so stage 5 becomes 1 and reads index 2, and stage -3 reads index
    // 0.
    return skins.stages[static_cast<std::size_t>(std::clamp(stage, -1, 1) + 1)];
}

void ZombieSkinSet::Check(const skeleton::SkeletonSprite* sprite, std::span<const PieceSkins> table,
                          const MissingReport& missing) {
    for (const PieceSkins& skins : table)
        for (std::string_view name : skins.stages)
            if (!sprite || !sprite->FindSkin(name))
                missing(name);
}

void ZombieSkinSet::AddNamed(skeleton::Skin& skin, const skeleton::SkeletonSprite& sprite,
                             std::string_view name) {
    // A missing skin is passed over silently here; Build and Check do the reporting.
    if (const skeleton::Skin* named = sprite.FindSkin(name))
        skin.AddSkin(*named);
}

void ZombieSkinSet::Show(skeleton::SkeletonSprite* sprite, int bodyStage,
                         std::span<const ArmorInstance> armor,
                         std::span<const PieceSkins> table) const {
    if (!sprite)
        return;
    skeleton::Skin current = skeleton::SkeletonSprite::NewSkin("Current");
    // For a stage outside -1 to 1 no body is copied and the skin holds only the armour.
    if (const skeleton::Skin* body = Exact(bodyStage))
        current.CopySkin(*body);
    for (const ArmorInstance& piece : armor)
        if (const PieceSkins* skins = Find(table, piece.name))
            AddNamed(current, *sprite, ForStage(*skins, piece.breakPointStage));
    sprite->SetSkin(current);
}

void ZombieSkinSet::ShowRebuilt(skeleton::SkeletonSprite* sprite, int bodyStage,
                                std::string_view dress, std::span<const ArmorInstance> armor,
                                std::span<const PieceSkins> table, const Rebuild& rebuild) const {
    if (!sprite)
        return;
    skeleton::Skin current = skeleton::SkeletonSprite::NewSkin("Current");
    current.CopySkin(Nearest(bodyStage));
    if (!dress.empty())
        AddNamed(current, *sprite, dress);
    for (const ArmorInstance& piece : armor) {
        const PieceSkins* skins = Find(table, piece.name);
        // Tested before the rebuild name, so a rebuild piece absent from the table never restarts
        // the skin.
        if (!skins)
            continue;
        if (piece.name == rebuild.armor) {
            // Throws away the body, the dress and the pieces added so far. For the list
            // HelmetDefend, Shield, the helmet's skin is added and then lost here; pieces after
            // the Shield are kept.
            current = skeleton::SkeletonSprite::NewSkin("Current");
            if (rebuild.shown)
                rebuild.shown->Show();
            current.CopySkin(rebuild.set.Nearest(bodyStage));
        }
        // Runs for the rebuild piece too, which puts its own skin on the new body.
        AddNamed(current, *sprite, ForStage(*skins, piece.breakPointStage));
    }
    // Set once at the end, so the sprite never gets a half-composed skin.
    sprite->SetSkin(current);
}
