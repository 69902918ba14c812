// The look that the boards, the league and the team lists share.
#pragma once

#include "core/navigation/tabbers.h"
#include "engine/ui/recycling_list.h"
#include "kit/kit.h"

namespace Systems {

inline constexpr float kBoardRowHeight = 150;
inline constexpr int kMedalCount = 3;

// Lights the medal of the first three places, and puts it out for any other.
void ShowMedal(Image& medal, int place);

// A card with a place on the left, a name, and a score on the right.
struct BoardRow {
    Ref<Image> card;
    Ref<Image> medal;
    Ref<Text> rank;
    Ref<Text> name;  // Shown literally.
    Ref<Text> score;

    // The number, on a medal for the first three places.
    void SetRank(int place) const;
    // "+100", for someone below a board of that length.
    void SetBeyond(int boardLength) const;
    void SetOwned(bool isOwned) const;
};

// The name runs from nameLeft to nameRight units from the card's two ends.
BoardRow AddBoardRow(Object& root, Sprite scoreIcon, float nameLeft = 170, float nameRight = 300);

// A row of tabs for a Tabber or a SinglePageTabber, whose chosen tab is lit instead of greyed out.
std::vector<TabButtonContainer> AddTabButtons(Kit::Parent parent, Place place,
                                              const std::vector<std::string>& captions);

// A picture over a line of words, for a list with nothing to show.
Object& AddNotice(Kit::Parent parent, std::string name, Sprite picture, std::string words);

// Two buttons over a list that jump to its ends, each shown while there is a way to go.
class JumpButtons : public Component {
public:
    Ref<RecyclingList> scrollRect;
    Ref<Button> topButton;
    Ref<Button> bottomButton;

    void JumpToFirst();
    void JumpToLast();

private:
    void Start() override;
    void Show(float position);
};

// A list of board rows with its jump buttons, and below it the room for the pinned own row. The buttons stand
// side by side in jumpRow where one is given, and over the list where not.
struct BoardListParts {
    RecyclingList& list;
    Object& ownRow;
};
BoardListParts AddBoardList(Object& parent, const Template& row, Object* jumpRow = nullptr);

}  // namespace Systems
