// The counters of the event objects over the tray's corner, and Nubo's word on each new kind.
#include "boosters/events/event_hud.h"
#include "boosters/events/event_objects_layout.h"
#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/layout_groups.h"
#include "kit/kit.h"
#include "level/arena/arena_metrics.h"

namespace Systems {
namespace {

constexpr Vec2 kCellSize{150, 62};
constexpr Color kPlate = Color::Hex(0x14123F, 0.78f);

// One row makes one cell template and one panel template. A lesson's key in event_hud.cpp has to
// match a type here, or no panel is found for it and the lesson is not shown.
struct Kind {
    const char* type;  // The cell's and the panel's.
    const char* picture;
    const char* title;
    const char* advice;
    Vec2 heldAt;  // Share of the tray, from its bottom left.
};

// The cannon has no held place, as its lesson is NonPositional and leaves the object where it is.
const Kind kKinds[] = {
    {"cannon", "canonbig", "Cannon", "It fires extra toys into the heap. Be quick!", {}},
    {"colorbomb",
     "colorbombpink",
     "Colour Bomb",
     "Drop it in the hole before it paints the toys!",
     {0.64f, 0.45f}},
    {"cratebox", "cratebox", "Crate", "Throw it at a wall to break it open!", {0.36f, 0.52f}},
    {"luckybox",
     "luckybox",
     "Lucky Box",
     "Drop it in the hole: what it hides falls back out!",
     {0.64f, 0.45f}},
    {"trashcan", "trashcan", "Trash Can", "It keeps throwing trash. Drop it in the hole!", {0.64f, 0.45f}},
    {"treasurechestkey",
     "treasurechestkey",
     "Treasure Chest",
     "Drag the key onto the chest to open it!",
     {0.7f, 0.3f}},
    {"toymice",
     "toymice",
     "Toy Mice",
     "They drive about and multiply. Catch them in the hole!",
     {0.64f, 0.45f}},
    {"popcornbox",
     "popcornbox",
     "Popcorn",
     "The box keeps popping. Drop the popcorn in the hole!",
     {0.86f, 0.18f}},  // Where its first place is.
    {"virus", "virus", "Virus", "It multiplies! Drop every one in the hole.", {0.64f, 0.45f}},
};

// The chest is counted, and its key taught.
std::string CellType(const Kind& kind) {
    // For the treasurechestkey row this gives treasurechest, so a key that starts finds no cell,
    // only its panel, while a chest is counted.
    return kind.type == std::string_view("treasurechestkey") ? "treasurechest" : kind.type;
}

Sprite Picture(const Kind& kind) {
    return Sprite(std::string("event_objects/") + kind.picture);
}

Sprite CellPicture(const Kind& kind) {
    return CellType(kind) == kind.type ? Picture(kind) : Sprite("event_objects/treasurechestbig");
}

Template Cell(const Kind& kind) {
    // Captures a copy of the row, as the template is run later, when AddEventView needs a cell.
    return {CellType(kind), [=](Object& root) {
                root.SetPlace(Place::Sized(kCellSize.x, kCellSize.y));
                auto& view = root.Add<InGameEventView>();
                // ViewOf finds cells by this, so it has to equal the template's name, or each new
                // object would get a cell of its own.
                view.Type = CellType(kind);
                Kit::Pill(root, Place::Fill(), kPlate);
                // At 86 the picture is taller than the 62 of the cell and stands out over the
                // plate; the label starts at 78 to clear it.
                Kit::Icon(root, Place::Left({34, 4}, {86, 86}), CellPicture(kind));
                view._txt = Kit::Label(root, Place::Fill({78, 4, 14, 4}), "1", 40, Kit::kOnDark).SingleLine();
                Kit::Breathe(root, 0.03f, 2.4f);
            }};
}

// Its fingertip at the object's place, over the toys.
Template Finger() {
    return {"EventFinger", [](Object& root) {
                Object& hand = root.AddChild("Hand");
                hand.SetLocalRotation(kLookingDown);
                auto& picture =
                    hand.AddChild("Picture").Add<SpriteRenderer>(Sprite("icons/hand"), Vec2(2.2f));
                // The shift is on the child, because the panel moves the root: the fingertip, not
                // the middle of the picture, follows the path.
                picture.object.SetLocalPosition({0.3f, -1.05f, 1});
                picture.overModels = true;
            }};
}

Template Panel(const Kind& kind) {
    return {
        kind.type, [=](Object& root) {
            constexpr Vec2 kSize{720, 250};
            // The place gives the centre: 720 / 2 + 24 is 384, which leaves 24 free at the left.
            root.SetPlace(Place::BottomLeft({kSize.x / 2 + 24, Arena::kHoleHeight + 190}, kSize));
            auto& panel = root.Add<InGameEventTutorialPanel>();
            panel.Type = kind.type;
            panel._objStaticPos = OnTray(kind.heldAt, 2.2f);
            // glm gives radians and SetEventObjectPositional hands this to Euler, which takes
            // degrees; unconverted, a quarter turn would come out as 1.57 degrees.
            panel._objStaticRot = glm::degrees(glm::eulerAngles(kLookingDown * Euler({30, -20, 0})));
            panel.fingerTemplate = Finger();

            const auto bubble = Kit::Bubble(root, Place::Fill({0, 0, 0, 0}), "", Kit::Side::Bottom, 0.16f);
            // The picture, 190 wide around 100, reaches to 195, so the text starts at 200.
            bubble.label.object.SetPlace(Place::Fill({200, 22, 30, 34}));
            bubble.label.SetText("<size=125%>{0}</size><br>{1}", kind.title, kind.advice);
            Image& hero = Kit::Icon(bubble.object, Place::Left({100, 6}, {190, 190}), Picture(kind));
            Kit::Bob(hero, 8, 2);
            // Small enough to stay on the bubble: it points at the picture.
            panel._finger = Kit::PointingHand(hero, Place::BottomRight({-36, 40}, {10, 10}));
            panel._finger->SetLocalScale(0.45f);
            Kit::Puff(root);
        }};
}

}  // namespace

void AddEventHud(Object& screen) {
    auto& indicator = screen.AddChild("EventObjects", Place::Fill()).Add<InGameEventsUIIndicator>();
    // Three cells of 150 with two gaps of 12 take 474 of the row's 480.
    constexpr Vec2 kRow{480, kCellSize.y};
    Object& row = Kit::Group(
        indicator, Place::TopLeft({Arena::kTrayRim + 24 + kRow.x / 2, -Arena::kTrayDepth - 60}, kRow),
        "Counters");
    row.Add<Row>(Line{.spacing = 12, .gather = Gather::Left});
    // Both parents must be set before the first event object starts, since AddEventView and
    // OpenTutorialPanel use them without a check.
    indicator._contentParent = row;
    indicator._tutorialContentParent = Kit::Group(indicator, Place::Fill(), "Lessons");
    for (const Kind& kind : kKinds) {
        indicator.viewTemplates.push_back(Cell(kind));
        indicator.panelTemplates.push_back(Panel(kind));
    }
}

}  // namespace Systems
