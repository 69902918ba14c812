/*
 * Builds the rows, tabs, notices and scrolling lists that the boards have in common, and keeps the
 * jump buttons in step with the scrolling. AddBoardList makes the list and an own-row holder with
 * nothing but its backing, which the caller fills with a row of its own. JumpButtons listens to
 * the list's movement and shows a button only while its end is out of reach.
 */
#include "social/boards/board_pieces.h"

namespace Systems {
namespace {

// Positions run from 0 at the bottom to 1 at the top. The margin of 0.03 counts as having arrived:
// at 0.98 only the bottom button shows, at 0.5 both do.
constexpr float kAtBottom = 0.03f;
constexpr float kAtTop = 0.97f;
constexpr float kJumpButtonSize = 96;

Button& AddJumpButton(Object& parent, Place place, const char* name, float angle) {
    auto& button = Kit::RoundButton(parent, place, Kit::Glyph("arrow"), Kit::kBlue);
    button.object.name = name;
    button.icon->object.SetAngle(angle);
    return button;
}

}  // namespace

void ShowMedal(Image& medal, int place) {
    const bool hasMedal = place >= 1 && place <= kMedalCount;
    medal.SetEnabled(hasMedal);
    if (hasMedal) medal.sprite = fmt::format("social/medal_{}", place);
}

void BoardRow::SetRank(int place) const {
    ShowMedal(*medal, place);
    rank->SetNumber(place);
}

// Replaces both things that SetRank writes, so it must come after SetRank when a row gets both
// calls.
void BoardRow::SetBeyond(int boardLength) const {
    medal->SetEnabled(false);
    rank->SetText("+{0}", boardLength);
}

void BoardRow::SetOwned(bool isOwned) const {
    const Kit::Palette& palette = isOwned ? Kit::kGreen : Kit::kPaper;
    card->sprite = Kit::Skin("card", palette);
    name->SetStyle(Kit::StyleOn(palette));
}

BoardRow AddBoardRow(Object& root, Sprite scoreIcon, float nameLeft, float nameRight) {
    Image& card = Kit::Card(root, Place::Fill());
    return {
        .card = card,
        .medal = Kit::Icon(card, Place::Left({88, 2}, {128, 128})),
        .rank = Kit::Label(card, Place::Left({88, 13}, {124, 70}), "", 50).SingleLine(),
        .name = Kit::Body(card, Place::Fill({nameLeft, 20, nameRight, 34}), "", 50)
                    .Align(TextAlign::Left)
                    .SingleLine()
                    .Literal(),
        .score = Kit::Counter(card, Place::Right({-145, 7}, {225, 76}), scoreIcon).label,
    };
}

std::vector<TabButtonContainer> AddTabButtons(Kit::Parent parent, Place place,
                                              const std::vector<std::string>& captions) {
    Object& row = Kit::Group(Kit::Well(parent, place, Kit::kShade), Place::Fill({6, 10, 6, 2}), "Tabs");
    std::vector<TabButtonContainer> tabs;
    const float share = 1.0f / captions.size();
    for (const std::string& caption : captions) {
        // The tabs made so far give the position: with two captions the share is 0.5, and the tabs
        // start at 0 and 0.5 of the row.
        const float left = tabs.size() * share;
        Image& face = Kit::Shape(row, Place::Between({left, 0}, {left + share, 1}, {3, 0, 3, 0}),
                                 Kit::Skin("button", Kit::kNavy));
        // Read after placing, because the height follows from the row. The skin's detail and the
        // caption scale with it: a height of 100 gives a text size of 42 and a bottom margin of
        // 20.
        const float height = face.object.Size().y;
        face.detailScale = height / Kit::kButtonSize.y;
        face.object.name = caption + "Tab";
        Text& label = Kit::Label(face, Place::Fill({20, 0, 20, height * 0.2f}), caption, height * 0.42f);
        tabs.push_back({label, face.object.Add<Button>(), face});
    }
    return tabs;
}

Object& AddNotice(Kit::Parent parent, std::string name, Sprite picture, std::string words) {
    Object& notice = Kit::Group(parent, Place::Sized(860, 720), std::move(name));
    Kit::Glow(notice, Place::Top({0, -250}, {700, 700}));
    Kit::Breathe(Kit::Icon(notice, Place::Top({0, -250}, {480, 480}), picture));
    Kit::Label(notice, Place::BottomBand(180), std::move(words), 54);
    return notice;
}

void JumpButtons::Start() {
    scrollRect->onMoved.Subscribe(*this, &JumpButtons::Show);
    topButton->onClick.Subscribe(*this, &JumpButtons::JumpToFirst);
    bottomButton->onClick.Subscribe(*this, &JumpButtons::JumpToLast);
    // onMoved reports only later movement, so the buttons are set once for the position the list
    // starts at.
    Show(scrollRect->NormalizedPosition());
}

void JumpButtons::Show(float position) {
    // A list that fits whole has nowhere to jump, so both buttons stay hidden at any position.
    const bool scrolls = scrollRect->ShownFraction() < 1;
    topButton->object.SetActive(scrolls && position < kAtTop);
    bottomButton->object.SetActive(scrolls && position > kAtBottom);
}

void JumpButtons::JumpToFirst() {
    if (scrollRect->CellCount() > 0) scrollRect->JumpToCell(0);
}

void JumpButtons::JumpToLast() {
    // Cells count from 0, so 100 cells end at 99. Without the check an empty list would be asked
    // for cell -1.
    if (scrollRect->CellCount() > 0) scrollRect->JumpToCell(scrollRect->CellCount() - 1);
}

BoardListParts AddBoardList(Object& parent, const Template& row, Object* jumpRow) {
    // Room kept free below the list: 150 for the own row and 50 for the margins of its shelf.
    constexpr float kPinnedHeight = kBoardRowHeight + 50;
    Object& rows = Kit::Group(parent, Place::Fill({0, 0, 0, kPinnedHeight}), "Rows");
    auto& list = rows.AddChild("Board", Place::Fill())
                     .Add<RecyclingList>(
                         row, ListRows{.height = kBoardRowHeight, .spacing = 8, .padding = {24, 10, 24, 10}});
    auto& jumps = rows.Add<JumpButtons>();
    jumps.scrollRect = list;
    const Vec2 size(kJumpButtonSize);
    // Only the buttons move to jumpRow; the component that drives them stays beside the list. In a
    // jumpRow they sit at its left and right ends, half a button in, so that they do not stick
    // out.
    Object& holder = jumpRow ? *jumpRow : rows;
    const Place top = jumpRow ? Place::Left({size.x / 2, 0}, size) : Place::Top({60, -66}, size);
    const Place bottom = jumpRow ? Place::Right({-size.x / 2, 0}, size) : Place::Bottom({60, 66}, size);
    jumps.topButton = AddJumpButton(holder, top, "JumpToTop", 180);
    jumps.bottomButton = AddJumpButton(holder, bottom, "JumpToBottom", 0);

    Object& ownRow = Kit::Group(parent, Place::BottomBand(kBoardRowHeight, 34, 24), "OwnRow");
    // Negative margins let the shelf reach 16 above the row and 34 below it: 16 + 150 + 34 fills
    // the 200 units of kPinnedHeight.
    ownRow.AddChild("Shelf", Place::Fill({-24, -16, -24, -34})).Add<Image>(Kit::kShade);
    return {list, ownRow};
}

}  // namespace Systems
