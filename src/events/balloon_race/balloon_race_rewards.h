// What follows a decided stage: the view that slides in with the stage's chest, and the badge of a league
// that the player has just completed. The rewards were paid at the win; these only show them and close the
// stage.
#pragma once

#include <array>

#include "core/panels/base_panel.h"
#include "economy/rewards/chest_open_animation.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_clip.h"
#include "engine/text/text.h"

namespace Systems {

class BalloonRaceClaimChestView : public Component {
public:
    Ref<Button> _btnClaim;
    ChestObject _stageCompleteChest;
    Ref<Object> _objParticle;
    Template leagueUpPanel;

    void Activate() { object.SetActive(true); }
    void DeActivate() { object.SetActive(false); }
    Task<> Animate();  // Slides in, and claims a won stage for the player.
    void OnBtnClaimClicked();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _objParticle->SetActive(false); }
    void ChestOpen(const std::vector<RewardInfo>& rewards);
    void OnChestAnimationDeActivated();
    Task<> OnChestAnimationButtonClaimClicked();
    Task<> OnLeagueUpChestBtnClaimClicked();
    void LeagueUpPanelOpen();
    void CloseRaceScreen();
};

class BalloonRaceLeagueUpPanel : public BasePanel {
public:
    static constexpr float DEFAULT_SCALE = 1.35f;
    static constexpr std::array<const char*, 7> leagues{"Wood",     "Bronze",  "Silver", "Gold",
                                                        "Platinum", "Diamond", "Master"};
    static constexpr std::array<const char*, 5> romanDigits{"I", "II", "III", "IV", "V"};

    struct LeagueData {
        std::string skin;
        std::string animation;  // The tier's number: "5" for V.
        std::string label;      // "Bronze III"
    };

    Ref<Object> _contentParent;
    Ref<Rig> _leageUpAnimation;
    Ref<Text> leagueText;
    AudioClip leagueSFX;
    std::vector<Ref<Object>> _objParticles;  // In the order in which they appear.
    int _particleOffset = 250;               // Milliseconds between two.
    Ref<Object> waterWaveVFX;
    float _closeAnimationDuration = 0.4f;

    // Beyond the last badge, the last one.
    static LeagueData GetLeaugeData(int index);
    Task<> SetBadgeAnimation(int index);
    void Close() { ContentParentAnimationClose(); }
    void ContentParentAnimationClose();
    BalloonRaceLeagueUpPanel() { isKept = false; }  // Made for one showing.

private:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Systems
