// Plain forms of the team screens: a badge catalogue, a stand-alone creation page with a fixed ladder of
// required levels, and a page that shows the own team as words.
#pragma once

#include <map>

#include "core/common/systems.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "social/teams/team_queries.h"

namespace Systems {

struct TeamBadge {
    std::string id;
    Ref<Image> image;
};

// The first catalogue made fills the shared map; every one names its first badge the default.
class TeamBadgeData : public Component {
public:
    static inline std::map<std::string, Sprite> BadgeDictionary;
    static inline TeamBadge defaultBadge;

    std::vector<TeamBadge> badgeList;

    void Awake() override;
};

class TeamsCreatePage : public Component {
public:
    // Shared by every page for the life of the game.
    static inline int requiredLevelIndex = 0;
    static inline std::string badge;

    Ref<Text> nameText;
    Ref<Text> descriptionText;
    Ref<Text> requiredLevelText;
    Ref<Image> badgePreview;

    void SelectBadge(const TeamBadge& chosen);
    void IncreaseRequiredLevel();
    void DecreaseRequiredLevel();
    std::string GetNameText() const { return nameText->GetText(); }
    std::string GetDescriptionText() const { return descriptionText->GetText(); }

    void Start() override;

private:
    void ShowRequiredLevel() const;
};

class TeamsMyTeamPage : public Component {
public:
    Ref<Text> nameText;
    Ref<Text> badgeText;
    Ref<Text> descriptionText;
    Ref<Text> requiredLevelText;

    void OnTeamInfoReceived(const std::optional<TeamInfo>& team);
    void SetMyTeam(const TeamInfo& team) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<TeamInfoCommand> _teamInfoCommand;
};

}  // namespace Systems
