#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Control.h"
#include "engine/core/HBoxContainer.h"
#include "engine/core/NodeRef.h"
#include "engine/core/TextureProgressBar.h"
#include "engine/core/TextureRect.h"
#include "engine/core/Tween.h"
#include "game/Config/LevelConfig/LevelConfig.h"
#include "game/GUI/BattleControl/FlagMeter/FlagMeterFlag/FlagMeterFlag.h"

// The battle's progress bar with one flag per big round; hidden until the first wave. The bar
// fills from the right and the zombie head rides on its edge, moving left as it fills.
class FlagMeter : public engine::Control {
public:
    static constexpr std::string_view flagScene = FlagMeterFlag::kScenePath;
    static constexpr const char* kUnderTexture = "Assets/Texture/GUI/FlagMeter/FlagMeterUnder.png";
    static constexpr const char* kProgressTexture =
        "Assets/Texture/GUI/FlagMeter/FlagMeterProgress.png";
    static constexpr const char* kHeadTexture = "Assets/Texture/GUI/FlagMeter/FlagMeterHead.png";
    // The flags share this width between them.
    static constexpr float kFlagBoxWidth = 158.0f;
    static constexpr double kProgressTime = 5.0;
    // The head's x on an empty bar, and how far left it travels to a full one.
    static constexpr float kHeadEmptyX = 60.0f;
    static constexpr float kHeadTravel = 140.0f;

    explicit FlagMeter(std::string name = "FlagMeter");

    engine::TextureProgressBar* progressBar = nullptr;
    engine::HBoxContainer* flagMeterFlagContainer = nullptr;
    engine::TextureRect* zombieHeadTexture = nullptr;

    // The bar's share of one big round.
    float bigRoundProgress = 100.0f;
    // Per big round the share of one of its small rounds, then a last 0.0.
    std::vector<float> smallRoundProgress;
    // The rightmost flag first.
    std::vector<engine::NodeRef<FlagMeterFlag>> flagList;

    // An empty bar and one flag per big round.
    void Init(const std::shared_ptr<LevelConfig>& levelConfig);
    // Raises the flag of the big round just finished (1 for the first); the flags rise from
    // the right.
    void FlagUp(int bigRound);
    // Moves the bar to the share of the next small round over kProgressTime; a new move
    // replaces the one under way.
    void SetProgress(int bigRound, int smallRound);

protected:
    void Process(double delta) override;

private:
    void FlagsClear();
    void FlagAdd();

    std::shared_ptr<engine::Tween> progressTween_;
    bool flagSceneReported_ = false;
};
